#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"
#include "qbkitlibrary/i18n/TextOptions.hpp"

namespace qb {

/// The texts of each locale, as a tree of the dotted segments of their keys.
class TranslationStore {
public:
    /// Adds a text table over what the locale has. An empty key, or a value other than a text or an object, is an
    /// error.
    void load(const std::string& locale, const engine::Json& table);

    /// The text, plural text or group under the key in the first locale that has one; else null.
    engine::Json getNode(const std::string& key, const std::vector<std::string>& chain) const;
    /// The filled-in text under the key in the first locale that has one; else the default, else the filled-in key.
    std::string translate(const std::string& key, const std::vector<std::string>& chain,
                          const TextOptions& options) const;

private:
    const engine::Json* find(const std::string& locale, const std::string& key) const;

    engine::Json locales_ = engine::Json::object();
};

}  // namespace qb
