#pragma once

#include <memory>
#include <set>

#include "engine/Runtime.hpp"
#include "qbkitlibrary/i18n/QBI18nBackend.hpp"
#include "qbkitlibrary/i18n/TextOptions.hpp"

namespace qb {

class TranslationStore;

/// Optional. Without it no locale is supported, and the current one is always "en".
struct QBI18nConfig {
    /// `QBI18nJsonBackend` when null.
    std::shared_ptr<QBI18nBackend> backend{};
    /// The resource folder that holds a folder for each locale.
    std::string localesFolder = "localization/";
    /// The prefix of localised module paths.
    std::string localesPath = "localization.";
    /// These two hold until a choice is saved.
    std::optional<std::string> currentLocale{};
    std::string fallbackLocale = "en";
    std::set<std::string> supportedLocales{};
};

/// A packed image and the module path of its frames.
struct SheetPaths {
    std::string imageSheet;
    std::string sheetInfo;

    bool operator==(const SheetPaths&) const = default;
};

/// Finds the texts, images and sheets of the player's language, along the chain of the current and fallback locales.
class QBI18n {
public:
    QBI18n();
    ~QBI18n();
    QBI18n(const QBI18n&) = delete;
    QBI18n& operator=(const QBI18n&) = delete;

    /// Chooses the locale and loads its texts: the game's, and the library's over them.
    void setup();
    /// Forgets every text and asset, and goes back to "en".
    void reset();

    const std::string& getLocale() const { return locale_; }
    /// Each saves the choice and sets up again.
    void setLocale(const std::string& locale) { choose("locale", locale); }
    void setFallbackLocale(const std::string& locale) { choose("fallbackLocale", locale); }
    const std::set<std::string>& getAvailableLocales() const { return config_.supportedLocales; }
    /// The first supported locale of their chain.
    std::optional<std::string> getNearestSupportedLocale(const std::string& locale,
                                                         const std::string& fallbackLocale) const;
    /// The chain of two locales, by default the current ones.
    std::vector<std::string> fallbackIterator(const std::optional<std::string>& locale = {},
                                              const std::optional<std::string>& fallbackLocale = {}) const;
    /// The device's language, or its locale where that is no two-letter code.
    static std::string getSystemLocale();

    /// The key's text with its placeholders filled. A key without a text stands for itself; an empty one is an error.
    std::string translate(const std::string& key, const TextOptions& options = {}) const;
    std::string t(const std::string& key, const TextOptions& options = {}) const { return translate(key, options); }
    /// The text, plural text or group of keys as it was loaded, or null.
    engine::Json getNode(const std::string& key, const TextOptions& options = {}) const;

    /// The first localised sheet that has every one of the frames, else the given one.
    SheetPaths localizeImageSheet(const std::set<std::string>& frames, const SheetPaths& sheet,
                                  const TextOptions& options = {});
    /// The first localised image that loads, else the given one.
    std::string localizeImagePath(const std::string& path, const TextOptions& options = {});
    /// Where the locale's variant of a resource would lie.
    std::string localizePath(const std::string& path, const std::string& locale) const;
    /// The paths at which a module's variants would lie, most specific first and the module's own last.
    std::vector<std::string> localizedModulePaths(const std::string& modulePath, const TextOptions& options = {}) const;
    /// The merger of a JSON module's variants, in which the more specific wins.
    engine::Json localizeStylesheet(const std::string& modulePath, const TextOptions& options = {}) const;

private:
    void choose(const char* field, const std::string& locale);
    std::string localizeModulePath(const std::string& modulePath, const std::string& locale) const;

    QBI18nConfig config_;
    std::string locale_;
    std::string fallbackLocale_;
    std::unique_ptr<TranslationStore> texts_;
    std::map<std::tuple<std::string, std::set<std::string>, std::string, std::string>, SheetPaths> sheets_;
    std::map<std::pair<std::string, std::string>, std::string> images_;
};

inline QBI18n& i18n() { return engine::require<QBI18n>(); }

}  // namespace qb
