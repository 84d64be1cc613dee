#pragma once

#include <nlohmann/json.hpp>

#include "qbkitlibrary/remote/QBGTM.hpp"

namespace qb {

/// A tag manager whose container is a JSON object. A text under a table's name is handed out as that table's JSON.
struct FakeTagsManager : TagsManagerPlugin {
    engine::Json values = engine::Json::object();
    bool loads = true;
    std::string containerId;

    bool init(const std::string& id) override {
        containerId = id;
        return loads;
    }
    std::optional<std::string> getString(const std::string& key) override { return get<std::string>(key); }
    std::optional<double> getNumber(const std::string& key) override { return get<double>(key); }
    std::optional<bool> getBoolean(const std::string& key) override { return get<bool>(key); }
    std::optional<std::string> getTable(const std::string& key) override {
        return values.contains(key) && values[key].is_structured() ? values[key].dump() : getString(key);
    }
    void pushString(const std::string& key, const std::string& value) override { values[key] = value; }
    void pushNumber(const std::string& key, double value) override { values[key] = value; }
    void pushBoolean(const std::string& key, bool value) override { values[key] = value; }

private:
    template <class T>
    std::optional<T> get(const std::string& key) {
        return values.contains(key) ? std::optional(values[key].get<T>()) : std::nullopt;
    }
};

/// Puts a new one in the plug-in's place, and gives the Google store a container; call it before the tags are read.
inline FakeTagsManager& provideFakeTagsManager() {
    engine::require<QBTagsManagerConfig>().googleId = "container";
    return engine::providePlugin<FakeTagsManager>(TagsManagerPlugin::name);
}

}  // namespace qb
