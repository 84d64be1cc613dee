/*
 * Keeps the texts of every loaded locale in one JSON tree: locales on the first level, the
 * segments of dotted keys below. `load` splits keys and merges tables into the tree, and `find`
 * walks the same segments down again. `getNode` and `translate` call `find` for one locale of the
 * chain after another; `translate` then picks the plural form and fills the placeholders.
 */
#include "qbkitlibrary/i18n/TranslationStore.hpp"

#include "engine/base/Error.hpp"
#include "qbkitlibrary/i18n/Interpolation.hpp"
#include "qbkitlibrary/i18n/LocaleChain.hpp"
#include "qbkitlibrary/i18n/PluralRules.hpp"
#include "qbkitlibrary/storage/sql/StringUtilities.hpp"

namespace qb {

using engine::expect;
using engine::Json;

namespace {

// Dotted and nested keys end in the same place: {"menu.play": "Go"} equals {"menu": {"play":
// "Go"}}.
void loadTexts(Json& parent, const Json& table) {
    for (const auto& [key, value] : table.items()) {
        const auto segments = StringUtilities::toarray(key, ".");
        expect(!segments.empty(), "ERROR : QBI18n : setup - a text table has an empty key");
        expect(value.is_object() || (value.is_string() && !value.get_ref<const std::string&>().empty()),
               "ERROR : QBI18n : setup - '{}' is neither a text nor an object", key);
        Json* node = &parent;
        for (const std::string& segment : segments) {
            // A text that stands in the way of a deeper key is dropped: "menu.play" replaces an
            // earlier text "menu" with an object.
            if (!node->is_object()) *node = Json::object();
            node = &(*node)[segment];
        }
        if (value.is_object()) {
            loadTexts(*node, value);
        } else {
            *node = value;
        }
    }
}

/// The node's text for the count; null for a group of keys.
const Json* textOfNode(const Json& node, std::string_view locale, double count) {
    if (node.is_string()) return &node;
    const auto form = [&node](std::string_view name) {
        const auto found = node.find(name);
        return found != node.end() && found->is_string() ? &*found : nullptr;
    };
    const Json* other = form("other");
    const Json* chosen = form(nameOf(pluralCategory(localeRoot(locale), count)));
    // "other" is what marks a plural text; without it the node is a group of keys. It also stands
    // in for a missing form, as when the rule asks for "few" and only "one" and "other" exist.
    return other && chosen ? chosen : other;
}

}  // namespace

void TranslationStore::load(const std::string& locale, const Json& table) { loadTexts(locales_[locale], table); }

Json TranslationStore::getNode(const std::string& key, const std::vector<std::string>& chain) const {
    for (const std::string& locale : chain) {
        if (const Json* node = find(locale, key)) return *node;
    }
    return nullptr;
}

std::string TranslationStore::translate(const std::string& key, const std::vector<std::string>& chain,
                                        const TextOptions& options) const {
    expect(!key.empty(), "ERROR : QBI18n : translate - the key is empty");
    for (const std::string& locale : chain) {
        const Json* node = find(locale, key);
        if (!node) continue;
        const Json* text = textOfNode(*node, locale, options.count.value_or(1));
        // A group of keys ends the search; later locales are not asked.
        if (!text) break;
        return interpolate(text->get_ref<const std::string&>(), options);
    }
    // The key is filled in as well, so "Hello %{name}" can serve as its own text.
    return options.defaultText ? *options.defaultText : interpolate(key, options);
}

// The result points into the tree, so it must not be kept across a later `load`.
const Json* TranslationStore::find(const std::string& locale, const std::string& key) const {
    const Json* node = &locales_;
    for (const std::string& segment : StringUtilities::toarray(key, ".", {locale})) {
        // Finds nothing in a text node, so a key that goes deeper than a text counts as absent.
        const auto child = node->find(segment);
        if (child == node->end() || child->is_null()) return nullptr;
        node = &*child;
    }
    return node;
}

}  // namespace qb
