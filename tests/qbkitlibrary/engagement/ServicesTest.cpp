#include "EngagementTest.hpp"
#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/engagement/QBChildMode.hpp"
#include "qbkitlibrary/engagement/QBGooglePlus.hpp"
#include "qbkitlibrary/engagement/QBLegalLinks.hpp"
#include "qbkitlibrary/engagement/contents/QBContentWebview.hpp"
#include "qbkitlibrary/engagement/dialogues/QBAlert.hpp"
#include "qbkitlibrary/engagement/dialogues/QBFeedbackDialogue.hpp"
#include "qbkitlibrary/engagement/rating/QBRate.hpp"
#include "qbkitlibrary/engagement/rating/QBStoreRedirector.hpp"
#include "qbkitlibrary/natives/QBNativeInfo.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using StoreTest = EngagementTest;

TEST_F(StoreTest, EachStoreIsReachedItsOwnWay) {
    setHostSetting("stores.amazonHost", "store.example");
    const std::tuple<QBStore, const char*, const char*> cases[] = {
        {{.apple = true}, "apple", nullptr},
        {{.google = true}, "google", nullptr},
        {{.amazon = true}, "amazon", "http://store.example/gp/mas/dl/android?p=com.maker.game%26x"},
        {{.microsoft = true}, nullptr, nullptr},
        {{}, nullptr, nullptr}};
    for (const auto& [flags, popup, webPage] : cases) {
        store = flags;
        restart();
        QBStoreRedirector::redirect({"123", "456", "com.maker.game"});
        EXPECT_EQ(fakeNative().storePages, popup ? std::vector<StorePage>({{"123", "456", "com.maker.game", {popup}}})
                                                 : std::vector<StorePage>{});
        fakeNative().popups.clear();
        QBStoreRedirector::redirect({.bundleID = "com.maker.game&x"});
        EXPECT_EQ(fakeNative().openedUrls, webPage ? std::vector<std::string>{webPage} : std::vector<std::string>{});
    }
}

TEST_F(StoreTest, OnlyADebugBuildRatesWithoutTheStoresPopup) {
    configQB().appstoreID = "123";
    configQB().nookAppEAN = "456";
    fakeNative().popups.clear();
    EXPECT_FALSE(QBRate::rate());
    EXPECT_THAT(fakeNative().storePages, IsEmpty());
    configQB().debug = true;
    EXPECT_TRUE(QBRate::rate());
    EXPECT_THAT(fakeNative().storePages,
                ElementsAre(AllOf(Field(&StorePage::appleId, "123"), Field(&StorePage::nookAppEan, "456"),
                                  Field(&StorePage::androidPackage, "mellotop"))));
}

using WebPageTest = EngagementTest;

TEST_F(WebPageTest, ALegalLinkOpensItsPageWhichTheCrossOrTheBackKeyCloses) {
    setHostSetting("legal.privacyHost", "privacy.example");
    setHostSetting("legal.termsHost", "https://terms.example/");
    installVersion(1);
    std::vector<std::string> heard;
    notifications().registerListener(QBLegalLinks::kWebviewOpen, *this, [&] { heard.emplace_back("open"); });
    notifications().registerListener(QBLegalLinks::kWebviewClose, *this, [&] { heard.emplace_back("close"); });
    QBBackKeyListeners::insertBackKeyListener(*this, [&] { heard.emplace_back("back"); });
    QBLegalLinks::newPrivacyPolicyAndTermsOfService()->setPosition({160, 22});
    const int layers = stage().numChildren();

    const Point policy = findText("Privacy Policy")->contentBounds().center();
    tap(policy);
    tap(policy);
    ASSERT_TRUE(fakeNative().webView());
    EXPECT_THAT(fakeNative().webView()->loaded,
                ElementsAre("http://privacy.example/?app=com%2emaker%2epan_cakes&locale=en"));
    EXPECT_EQ(fakeNative().webView()->params().area, (Bounds{0, 44, 320, 480}));
    tap({298, 22});

    tapText("Terms of Service");
    tick();
    EXPECT_THAT(fakeNative().webView()->loaded, ElementsAre(StartsWith("https://terms.example/?app=")));
    pressKey("back");
    pressKey("back");
    EXPECT_THAT(heard, ElementsAre("open", "close", "open", "close", "back"));
    EXPECT_FALSE(fakeNative().webView());
    EXPECT_EQ(stage().numChildren(), layers);
}

TEST_F(WebPageTest, BrokenIntoTwoLinesTheLinksLineUpOnTheChosenSide) {
    for (const TextAlign side : {TextAlign::left, TextAlign::right}) {
        const auto pair = QBLegalLinks::newPrivacyPolicyAndTermsOfService({.breakLine = true, .alignPolicy = side});
        pair->setPosition({160, 240});
        const Bounds policy = findText("Privacy Policy")->contentBounds();
        const Bounds below = findText(" & ")->contentBounds().united(findText("Terms of Service")->contentBounds());
        EXPECT_NEAR(policy.yMax, below.yMin, 0.01);
        EXPECT_NEAR(side == TextAlign::left ? policy.xMin - below.xMin : policy.xMax - below.xMax, 0, 0.01);
    }
}

TEST_F(WebPageTest, ItsHeaderSpansTheTopOfTheVisibleScreenAboveTheWebView) {
    options.screenPixels = {640, 1136};
    restart();
    const auto page = make<QBContentWebview>(WebviewConfig{.link = "http://home", .title = "Home"});
    page->gameObject_start();
    const Bounds band{screen().screenLeft, screen().screenTop, screen().screenRight, screen().screenTop + 44};
    EXPECT_EQ(page->header().contentBounds(), band);
    EXPECT_EQ(fakeNative().webView()->params().area.yMin, band.yMax);
}

TEST_F(WebPageTest, AFailedLoadIsSaidAndClosesThePageOnceButACancelledOneIsNoFailure) {
    int closings = 0;
    const auto onlyHome = [](QBContentWebview&, const UrlRequest& request) { return request.url == "http://home"; };
    make<QBContentWebview>(
        WebviewConfig{.link = "http://home", .urlRequestListener = onlyHome, .onClose = [&](auto&) { ++closings; }})
        ->gameObject_start();
    tick();
    EXPECT_FALSE(fakeNative().webView()->follow("http://elsewhere"));
    fakeNative().webView()->failWith(UrlRequest::cancelled);
    tick();
    EXPECT_THAT(fakeNative().alerts, IsEmpty());

    fakeNative().webView()->failWith(-1009);
    fakeNative().webView()->failWith(-1009);
    tick(2);
    EXPECT_THAT(fakeNative().alerts, AllOf(SizeIs(2), Each(Field(&Alert::title, "This page can't be opened"))));
    EXPECT_EQ(closings, 1);
}

class DialogueTest : public EngagementTest {
protected:
    MailAlert prompt{.title = "Write?", .message = "Tell us", .mailCancelButton = "No", .mail = {.subject = "Hello"}};
};

TEST_F(DialogueTest, TheMailPromptReportsEachAnswer) {
    const std::tuple<int, std::vector<std::string>, const char*> answers[] = {
        {0, {"displayedMailDialogue"}, "Later"},
        {1, {"displayedMailDialogue", "refusedMail"}, "Never"},
        {2, {"displayedMailDialogue"}, "Later"},
        {3, {"displayedMailDialogue", "acceptedMail"}, "Ok"}};
    for (const auto& [button, reported, label] : answers) {
        EXPECT_TRUE(QBMailDialogue::show(prompt));
        fakeNative().answerAlert(button);
        EXPECT_EQ(takeFacts(), reported);
        EXPECT_THAT(takeEvents(), ElementsAre(fmt::format("QB-General|Mail Hello|{}|", label)));
    }
    EXPECT_THAT(fakeNative().alerts.back().buttons, ElementsAre("No", "Not now.", "Let's do it!"));
    EXPECT_THAT(fakeNative().mails, ElementsAre(prompt.mail));

    prompt.mailButton = "No";
    QBMailDialogue::show(prompt);
    fakeNative().answerAlert(3);
    EXPECT_EQ(takeFacts().back(), "refusedMail");
}

TEST_F(DialogueTest, WithoutAComposerNoMailCountsAsAccepted) {
    QBMailDialogue::show(prompt);
    fakeNative().popups.erase(Popup::mail);
    fakeNative().answerAlert(3);
    EXPECT_FALSE(QBMailDialogue::show(prompt, ErrorAlert{"Sorry", "No mail"}));
    EXPECT_EQ(fakeNative().alerts.back(), (Alert{"Sorry", "No mail", {"Close"}}));
    EXPECT_THAT(takeFacts(), ElementsAre("displayedMailDialogue", "displayedMailDialogue"));
}

TEST_F(DialogueTest, AButtonOfTheFeedbackDialogueOpensItsActionOnceItIsPressed) {
    const FeedbackDialogueConfig dialogue{
        .title = "Thanks",
        .message = "More?",
        .actions = {{"Rate", {Prompt::rateAction}}, {"Write", {Prompt::mailDialogue, {.mailAlert = prompt}}}}};
    for (const int button : {0, 1, 2}) {
        EXPECT_THAT(takeFacts(), IsEmpty());
        QBFeedbackDialogue::show(dialogue);
        fakeNative().answerAlert(button);
    }
    EXPECT_THAT(fakeNative().storePages, SizeIs(1));
    EXPECT_EQ(fakeNative().alerts.back().title, "Write?");
}

class LimitedAlertTest : public EngagementTest {
protected:
    static QBAlert& alerts() { return require<QBAlert>(); }
    /// How many of that many requests are granted.
    int shownOf(int requests) {
        fakeNative().alerts.clear();
        while (requests-- > 0) alerts().displayAlert(alert.title);
        return static_cast<int>(fakeNative().alerts.size());
    }

    const Alert alert{"It's new'; DROP TABLE alerts; --", "Look", {"OK"}};
};

TEST_F(LimitedAlertTest, KeepsToItsLimitsPerRunAndInTotal) {
    for (const int expected : {2, 1, 0}) {
        restart();
        EXPECT_EQ(shownOf(1), 0);
        alerts().addAlert(alert, {}, 3, 2);
        EXPECT_EQ(shownOf(5), expected);
    }
    alerts().addAlert(alert, {}, 0, 0);
    EXPECT_EQ(shownOf(5), 5);
    alerts().dontShowAgain(alert.title);
    EXPECT_EQ(shownOf(1), 0);
    alerts().resetAlert(alert.title);
    EXPECT_EQ(shownOf(1), 1);
}

TEST_F(LimitedAlertTest, ATimedOneWaitsBeforeEveryShowingAcrossRuns) {
    for (const auto& [wait, expected] : {std::pair{0min, 0}, {89min, 0}, {1min, 1}, {89min, 0}, {1min, 1}}) {
        wallTime += wait;
        restart();
        alerts().addTimeControledAlert(alert, {}, 90min);
        EXPECT_EQ(shownOf(2), expected);
    }
    EXPECT_EQ(alerts().getLastTimeDisplayed(alert.title), std::chrono::floor<std::chrono::seconds>(wallTime));
    EXPECT_EQ(alerts().getLastTimeDisplayed("unknown"), std::nullopt);
}

TEST_F(LimitedAlertTest, ATimedOneKeepsToItsLimitInTotal) {
    for (const auto& [wait, expected] : {std::pair{0min, 0}, {90min, 1}, {90min, 0}}) {
        wallTime += wait;
        restart();
        alerts().addTimeControledAlert(alert, {}, 1, 90min);
        EXPECT_EQ(shownOf(2), expected);
    }
}

TEST_F(LimitedAlertTest, StaysAwayWhenTheDatabaseIsDamaged) {
    ASSERT_FALSE(files().write("data.db", Directory::documents, std::string(4096, 'x')));
    require<ErrorHits>().hook = [this](const std::string& text) { errorHits.push_back(text); };
    alerts().addAlert(alert);
    EXPECT_EQ(shownOf(1), 0);
    EXPECT_THAT(takeErrorHits(), Contains(StartsWith("QBAlert: ")));
}

using ChildModeTest = LibraryTest;

TEST_F(ChildModeTest, AnAgeIsAnnouncedOnlyWhenItChangesTheFlag) {
    std::vector<bool> heard;
    notifications().registerListener(QBChildMode::childModeNotification, *this, [&](bool on) { heard.push_back(on); });
    QBChildMode::updateChildMode(std::nullopt);
    EXPECT_EQ(QBChildMode::isChildModeEnabled(), std::nullopt);
    for (const double age : {14.0, 13.5, 13.0, 4.0}) QBChildMode::updateChildMode(age);
    QBChildMode::setChildModeState(true);
    EXPECT_THAT(heard, ElementsAre(false, true, true));
    kill();
    restart();
    EXPECT_EQ(QBChildMode::isChildModeEnabled(), true);
}

struct FakeGooglePlus : GooglePlusPlugin {
    std::optional<Point> button;

    void init(const std::string&) override {}
    void createPlusOneButton(Point corner, PlusOneSize, PlusOneAnnotation) override { button = corner; }
    void removePlusOneButton() override { button.reset(); }
};

using PlusOneTest = LibraryTest;

TEST_F(PlusOneTest, TheBuildDecidesBetweenTheNativeButtonAndThePlaceholder) {
    struct Case {
        bool google, debug, plugin, showsNative, showsPlaceholder;
    };
    options.device.approximateDpi = 320;
    for (const Case each : {Case{false, false, true, false, false}, Case{true, false, true, true, false},
                            Case{true, false, false, false, true}, Case{false, true, true, true, true}}) {
        store = {.apple = !each.google, .google = each.google};
        config.debug = each.debug;
        restartOn("Android");
        const auto* plugin = each.plugin ? &providePlugin<FakeGooglePlus>(GooglePlusPlugin::name) : nullptr;
        auto& plus = require<QBGooglePlus>();
        plus.newPlusOneButton({10, 10});
        plus.newPlusOneButton({100, 200}, plus.ButtonSizeTall, plus.AnnotationTypeBubble, {1, 1});

        EXPECT_EQ(plus.isVisible(), each.showsNative || each.showsPlaceholder);
        ASSERT_EQ(plugin && plugin->button, each.showsNative);
        ASSERT_EQ(stage().numChildren(), each.showsPlaceholder ? 1 : 0);
        const Point native = require<QBNativeInfo>().convertHostkitPointToNative({100, 200});
        if (each.showsNative) {
            EXPECT_EQ(plugin->button, (native - Point{100, 120}));
        }
        if (each.showsPlaceholder) {
            EXPECT_EQ(stage().childAt(1)->contentBounds().at({1, 1}), (Point{100, 200}));
        }

        plus.removePlusOneButton();
        EXPECT_FALSE((plugin && plugin->button) || stage().numChildren() > 0);
    }
}

}  // namespace
}  // namespace qb
