#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/social/cloud/ParseClient.hpp"

namespace qb {

/// A stored object that reads and writes like a table: `player["score"] = player["bonus"].get()`.
class ParseObjectProxy {
public:
    class Field {
    public:
        Field(ParseObjectRef object, std::string key) : object_(std::move(object)), key_(std::move(key)) {}
        Field(const Field&) = default;
        ~Field() = default;

        engine::Json get() const { return object_ ? object_->get(key_) : engine::Json(); }
        /// Copies the value, as a reference would; assigning a field to itself writes what it holds.
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
        Field& operator=(const Field& other) { return *this = other.get(); }
        Field& operator=(const engine::Json& value) {
            if (object_) object_->set(key_, value);
            return *this;
        }

    private:
        ParseObjectRef object_;
        std::string key_;
    };

    /// Without an object every field reads as null.
    explicit ParseObjectProxy(ParseObjectRef object) : object_(std::move(object)) {}

    Field operator[](std::string key) const { return {object_, std::move(key)}; }

private:
    ParseObjectRef object_;
};

/// A live, read-only view of named objects, each as its proxy. The table must outlive it.
class ParseTableProxy {
public:
    using Table = std::map<std::string, ParseObjectRef>;

    explicit ParseTableProxy(const Table& table) : table_(table) {}

    /// Const, so that what is looked up cannot be assigned over as if it were the table's entry.
    // NOLINTNEXTLINE(readability-const-return-type)
    const ParseObjectProxy operator[](const std::string& key) const {
        return ParseObjectProxy(table_.contains(key) ? table_.at(key) : nullptr);
    }

    /// Every key with its object's proxy.
    std::vector<std::pair<std::string, ParseObjectProxy>> pairs() const { return {table_.begin(), table_.end()}; }

private:
    const Table& table_;
};

}  // namespace qb
