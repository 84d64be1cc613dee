/*
 * Decides which locale is in force and fills the text store for it. `setup` starts from a cleared
 * state, reads the saved choice, settles the current and fallback locales, and loads the tables of
 * every locale in their chain. A new choice takes effect by way of the file: `choose` writes it
 * and then runs `setup`, which reads it back. Text lookups pass the chain on to the store.
 */
#include "qbkitlibrary/i18n/QBI18n.hpp"

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/i18n/LocaleChain.hpp"
#include "qbkitlibrary/i18n/TranslationStore.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

namespace qb {

namespace {

constexpr const char* localeChoiceFile = "QBI18n.json";
constexpr const char* defaultLocale = "en";

/// The stored choice, or nothing while the file cannot be read, when writing would replace what it holds.
std::optional<Json> readLocaleChoice() {
    Json saved;
    if (QBTableToFile::readInto({localeChoiceFile}, saved) == ReadStatus::blocked) return std::nullopt;
    // Anything but an object counts as no choice, so callers can read and set fields on the
    // result.
    return saved.is_object() ? saved : Json::object();
}

std::string chosenOr(const Json& choice, const char* field, const std::string& otherwise) {
    // `value` throws on anything but an object, which `readLocaleChoice` rules out. A field that
    // is no string counts as unset.
    const Json locale = choice.value(field, Json());
    return locale.is_string() ? locale.get<std::string>() : otherwise;
}

}  // namespace

QBI18n::QBI18n() {
    if (const auto* provided = findModule<QBI18nConfig>()) config_ = *provided;
    if (!config_.backend) config_.backend = std::make_shared<QBI18nJsonBackend>();
    setup();
}

QBI18n::~QBI18n() = default;

void QBI18n::setup() {
    // Must come first: it creates `texts_`, which is still null on the first call.
    reset();
    const Json choice = readLocaleChoice().value_or(Json::object());
    const std::string wanted = chosenOr(choice, "locale", config_.currentLocale.value_or(getSystemLocale()));
    fallbackLocale_ = chosenOr(choice, "fallbackLocale", config_.fallbackLocale);
    // An unsupported wish gives way to the nearest supported locale in the chain, and to "en" when
    // there is none.
    locale_ = getNearestSupportedLocale(wanted, fallbackLocale_).value_or(defaultLocale);

    // `fallbackIterator` reads `locale_` and `fallbackLocale_`, so both must be settled by now.
    // The order of the folders matters, as a later table replaces equal keys of an earlier one.
    for (const std::string& locale : fallbackIterator()) {
        for (const std::string& folder : {config_.localesFolder, configQB().libFolder + "localization/"}) {
            texts_->load(locale, config_.backend->getLocaleData(folder, locale));
        }
    }
}

void QBI18n::reset() {
    // The remembered paths were found along the old chain, so they go with it.
    sheets_.clear();
    images_.clear();
    texts_ = std::make_unique<TranslationStore>();
    locale_ = fallbackLocale_ = defaultLocale;
}

void QBI18n::choose(const char* field, const std::string& locale) {
    // Read afresh so that setting one field keeps the other.
    std::optional<Json> choice = readLocaleChoice();
    if (!choice) {
        sendErrorHit(
            fmt::format("QBI18n: Not saving the choice of '{}' while '{}' cannot be read.", locale, localeChoiceFile));
        // Leaves without `setup`, so the locale in force stays as it was.
        return;
    }
    (*choice)[field] = locale;
    QBTableToFile::write(*choice, {localeChoiceFile});
    setup();
}

std::optional<std::string> QBI18n::getNearestSupportedLocale(const std::string& locale,
                                                             const std::string& fallbackLocale) const {
    for (const std::string& code : localeChain(locale, fallbackLocale)) {
        if (config_.supportedLocales.contains(code)) return code;
    }
    return std::nullopt;
}

std::vector<std::string> QBI18n::fallbackIterator(const std::optional<std::string>& locale,
                                                  const std::optional<std::string>& fallbackLocale) const {
    return localeChain(locale.value_or(locale_), fallbackLocale.value_or(fallbackLocale_));
}

std::string QBI18n::getSystemLocale() {
    return localeRoot(device().language).size() == 2 ? device().language : device().locale;
}

std::string QBI18n::translate(const std::string& key, const TextOptions& options) const {
    return texts_->translate(key, fallbackIterator(options.locale), options);
}

Json QBI18n::getNode(const std::string& key, const TextOptions& options) const {
    return texts_->getNode(key, fallbackIterator(options.locale));
}

}  // namespace qb
