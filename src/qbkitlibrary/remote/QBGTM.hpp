#pragma once

#include <optional>
#include <vector>

#include "engine/base/Json.hpp"
#include "engine/native/Plugins.hpp"

namespace qb {

/// Optional: each store's container of remote values, and the resource files that hold their defaults.
struct QBTagsManagerConfig {
    std::string appleId{};
    std::string googleId{};
    std::string amazonId{};
    /// JSON objects, later ones laid over earlier ones.
    std::vector<std::string> fileList{};
};

/// The tag manager, which fetches a container of named values.
class TagsManagerPlugin : public engine::Plugin {
public:
    static constexpr const char* name = "QBNTagsManager";

    /// Loads the container and says whether its values are available.
    virtual bool init(const std::string& containerId) = 0;
    virtual std::optional<std::string> getString(const std::string& key) = 0;
    virtual std::optional<double> getNumber(const std::string& key) = 0;
    virtual std::optional<bool> getBoolean(const std::string& key) = 0;
    /// The table as JSON text.
    virtual std::optional<std::string> getTable(const std::string& key) = 0;

    virtual void pushString(const std::string& key, const std::string& value) = 0;
    virtual void pushNumber(const std::string& key, double value) = 0;
    virtual void pushBoolean(const std::string& key, bool value) = 0;
};

/// The bridge to the tag manager. Without the plug-in every operation does nothing and gives nothing.
class QBGTM {
public:
    QBGTM();

    /// Whether the container's values are available in this run.
    bool hasLoaded() const { return hasLoaded_; }

    /// The plug-in's value for the key.
    std::optional<std::string> getString(const std::string& key) const;
    std::optional<double> getNumber(const std::string& key) const;
    std::optional<bool> getBoolean(const std::string& key) const;
    /// The decoded table, shared by all who hold it, or null. A text that is no table gives an error hit.
    std::shared_ptr<const engine::Json> getTable(const std::string& key);

    /// Hands a value to the tag manager.
    void pushString(const std::string& key, const std::string& value) const;
    void pushNumber(const std::string& key, double value) const;
    void pushBoolean(const std::string& key, bool value) const;

private:
    TagsManagerPlugin* plugin_;
    bool hasLoaded_ = false;
    std::map<std::string, std::weak_ptr<const engine::Json>> tables_;
};

}  // namespace qb
