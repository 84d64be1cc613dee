#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "engine/render/Bitmap.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/i18n/Interpolation.hpp"
#include "qbkitlibrary/i18n/LocaleChain.hpp"
#include "qbkitlibrary/i18n/LocalizeTable.hpp"
#include "qbkitlibrary/i18n/PluralRules.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;

TEST(Locales, ChainsRunFromTheMostSpecificAndHoldNoPaths) {
    EXPECT_THAT(localeChain("zh_Hant-TW", "en"), ElementsAre("zh-Hant-TW", "zh-Hant", "zh", "en"));
    EXPECT_THAT(localeChain("pt-BR", "pt-PT"), ElementsAre("pt-BR", "pt", "pt-PT", "pt"));
    EXPECT_THAT(localeChain("en", "en-GB"), ElementsAre("en-GB", "en"));
    EXPECT_THAT(localeChain("eng", "en"), ElementsAre("eng", "en"));
    EXPECT_THAT(localeChain("../../secret", "en-/x"), ElementsAre("en"));
}

TEST(Locales, PluralCategoriesFollowTheLanguage) {
    for (const auto& [language, expected] :
         std::map<std::string, std::string>{{"xx", "other one one other other other other other"},
                                            {"fr", "one one one one other other other other"},
                                            {"ru", "many one one other few many many one"},
                                            {"ar", "zero one one other two few many many"}}) {
        std::vector<std::string_view> names;
        for (const double count : {0., 1., -1., 1.5, 2., 5., 12., 21.})
            names.push_back(nameOf(pluralCategory(language, count)));
        EXPECT_EQ(fmt::to_string(fmt::join(names, " ")), expected) << language;
    }
}

TEST(Locales, PlaceholdersAreFilledOnceAndLiterally) {
    const TextOptions values{.values = {{"off", "50%"}, {"trap", "%{off} %d"}, {"n", 2.5}}, .positional = {7, "x"}};
    for (const auto& [text, expected] :
         std::map<std::string, std::string>{{"%{ off } off %{trap}", "50% off %{off} %d"},
                                            {"%%{off} %%<n>.d 9%%", "%{off} %<n>.d 9%"},
                                            {"%<n>.d %<n>.f %<off>.q", "2 2.500000 \"50%\""},
                                            {"%{none} %<none>.d", "nil nil"},
                                            {"%03d%s 100%", "007x 100%"}}) {
        EXPECT_EQ(interpolate(text, values), expected);
    }
    EXPECT_THROW(interpolate("%d%s%s", values), Error);
}

class QBI18nTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        writeResource("localization/en/Strings.json", R"({"QB Generic Confirm": "Yes", "Not now": "Later",
            "menu": {"hi": "Hi %{name}"}, "eggs": {"one": "An egg", "other": "%{count} eggs"}})");
        writeResource("localization/pt/Strings.json", R"({"menu.hi": "Oi %{name}"})");
    }

    void speakPortuguese() {
        options.device.language = "por";
        options.device.locale = "pt_BR";
        restart();
        provide<QBI18nConfig>().supportedLocales = {"pt", "de"};
    }
};

TEST_F(QBI18nTest, TranslatesKeysAndFallsBackToThem) {
    EXPECT_EQ(i18n().t("QB Generic Confirm"), "OK");
    EXPECT_EQ(i18n().t("Not now."), "Later");
    EXPECT_EQ(i18n().t("eggs"), "An egg");
    EXPECT_EQ(i18n().t("eggs", {.count = 3}), "3 eggs");
    EXPECT_EQ(i18n().t("Bye %{name}", {.values = {{"name", "Ada"}}}), "Bye Ada");
    EXPECT_EQ(i18n().t("none", {.defaultText = "%{as is}"}), "%{as is}");
    EXPECT_EQ(i18n().getNode("menu"), Json({{"hi", "Hi %{name}"}}));
    EXPECT_THROW(i18n().t(""), Error);
    i18n().reset();
    EXPECT_EQ(i18n().t("eggs"), "eggs");
}

TEST_F(QBI18nTest, ChoosesTheNearestSupportedLocaleAndRemembersAChoice) {
    i18n().setLocale("de");
    EXPECT_EQ(i18n().getLocale(), "en");
    EXPECT_EQ(QBTableToFile::read({"QBI18n.json"}), Json({{"locale", "de"}}));
    speakPortuguese();
    EXPECT_EQ(i18n().getLocale(), "de");

    QBTableToFile::write({{"locale", 5}}, {"QBI18n.json"});
    i18n().setup();
    EXPECT_EQ(i18n().t("menu.hi"), "Oi nil");
    EXPECT_EQ(i18n().t("menu.hi", {.locale = "en"}), "Hi nil");
    EXPECT_EQ(i18n().t("Not now"), "Later");
}

TEST_F(QBI18nTest, AChoiceMadeWhileTheStoredOneCannotBeReadLeavesItAsItIs) {
    const Json stored = {{"locale", "pt"}, {"fallbackLocale", "en"}};
    QBTableToFile::write(stored, {"QBI18n.json"});
    files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
        return operation == FileOperation::read && path.filename() == "QBI18n.json" ? EIO : 0;
    };
    i18n().setFallbackLocale("de");
    files().injectFault = nullptr;
    EXPECT_EQ(QBTableToFile::read({"QBI18n.json"}), stored);
    EXPECT_THAT(takeErrorHits(), Contains(HasSubstr("QBI18n: Not saving the choice of 'de'")));
}

TEST_F(QBI18nTest, LocalisesTablesSheetsImagesAndStyleSheets) {
    speakPortuguese();
    const TableFormats formats;
    EXPECT_EQ(localizeTable(formats.Text, {{"label", "menu.hi"}, {"labelOptions", {{"name", "Ada"}}}, {"x", 1}},
                            {.values = {{"name", "overruled"}}}),
              Json({{"label", "Oi Ada"}, {"x", 1}}));

    writeResource("localization/pt/art/ui.json", R"({"frameIndex": {"play": 1}, "sheet": {"sheetContentWidth": 4,
        "sheetContentHeight": 4, "frames": [{"x": 0, "y": 0, "width": 4, "height": 4}]}})");
    Json button{{"defaultImage", "play"}, {"imageSheet", "art/ui.png"}, {"sheetInfo", "art.ui"}};
    EXPECT_EQ(localizeTable(formats.ButtonStyle, button), Json({{"defaultImage", "play"},
                                                                {"imageSheet", "localization/pt/art/ui.png"},
                                                                {"sheetInfo", "localization.pt.art.ui"}}));
    button["overImage"] = "pressed";
    EXPECT_EQ(localizeTable(formats.ButtonStyle, button), button);

    ASSERT_TRUE(writeBitmap(Bitmap({2, 2}), *files().pathFor("a.png", Directory::documents)));
    writeResource("localization/en/logo.png", files().read("a.png", Directory::documents).bytes);
    EXPECT_EQ(i18n().localizeImagePath("logo.png"), "localization/en/logo.png");
    EXPECT_EQ(i18n().localizeImagePath("other.png"), "other.png");
    EXPECT_EQ(stage().numChildren(), 0);

    const auto define = [](const char* path, const char* json) {
        require<QBRequire>().define(path,
                                    [json](const std::string&) { return std::make_shared<Json>(Json::parse(json)); });
    };
    define("localization.pt.Style", R"({"text": {"size": 20}, "box": 1})");
    define("Style", R"({"text": {"size": 18, "font": "Dosis"}, "box": {"x": 1}})");
    EXPECT_EQ(i18n().localizeStylesheet("Style"), Json::parse(R"({"text": {"size": 20, "font": "Dosis"}, "box": 1})"));
}

}  // namespace
}  // namespace qb
