/*
 * Plays the vote, the rating prompt, the version notice, the loading cover, the parental gate and
 * the year picker as a player would, with taps, drags, back keys and simulated time. PromptTest
 * puts a game that counts touches beneath the stack, so a test can prove both that an open box
 * blocks input and that a closed one leaves no lock behind. Answers are read back from the
 * reported facts, the analytics events and the native fake. Boxes ignore touches while they move,
 * so time has to be advanced after opening and after closing before the next step.
 */
#include "EngagementTest.hpp"
#include "engine/display/TouchArea.hpp"
#include "engine/display/shapes/Line.hpp"
#include "engine/files/Files.hpp"
#include "qbkitlibrary/QBLibrary.hpp"
#include "qbkitlibrary/engagement/contents/QBContentBlockedVersion.hpp"
#include "qbkitlibrary/engagement/contents/QBContentLoading.hpp"
#include "qbkitlibrary/engagement/contents/QBContentParentalGate.hpp"
#include "qbkitlibrary/engagement/contents/QBContentRating.hpp"
#include "qbkitlibrary/engagement/contents/QBContentScreening.hpp"
#include "qbkitlibrary/engagement/contents/QBContentYearPicker.hpp"
#include "qbkitlibrary/engagement/contents/ScreeningStars.hpp"
#include "qbkitlibrary/engagement/rating/QBRateDialogue.hpp"
#include "qbkitlibrary/ui/images/StateImage.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::SizeIs;

class PromptTest : public EngagementTest {
protected:
    /// Lays a game beneath the stack, which counts the touches and back keys that get through to it.
    void launch() override {
        // The base launch must come first, since it makes the stack that the game is then laid
        // under.
        EngagementTest::launch();
        const auto game = make<TouchArea>(screen().bounds());
        game->toBack();
        // isOver() adds 1 for the event that ends a touch and 0 for the others, so a tap counts
        // once.
        game->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { reachedGame += event.isOver(); });
        QBBackKeyListeners::insertBackKeyListener(*this, [this] { ++reachedGame; });
    }

    // The parameters come by value, so the stack can be filled in without changing the caller's.
    // The 500 ms outlast the opening, which is done by 480 ms in the first test below.
    void askForFeedback(PromptParams params = {}) {
        params.contentStack = stack;
        PromptAction{Prompt::feedback}.open(params);
        advance(500ms);
    }
    // The stack must not be empty here. With another kind of content on top, the cast throws and
    // so fails the test.
    QBContentScreening& vote() { return dynamic_cast<QBContentScreening&>(*stack->peekContent()); }
    // Stars are counted from one, as the player sees them. A count outside the row makes at()
    // throw.
    void giveStars(int count) {
        tap(*vote().stars().at(count - 1));
        tapText("Vote");
        awaitExit();
    }
    // Expects one count from the tap and one from the back key. It clears the counter first, so a
    // test that cares about earlier touches must check reachedGame before calling this.
    void expectGameIsFree() {
        reachedGame = 0;
        tap({160, 240});
        pressKey("back");
        EXPECT_EQ(reachedGame, 2);
    }

    // Touches and back keys together, since launch or since the last expectGameIsFree().
    int reachedGame = 0;
};

TEST_F(PromptTest, NothingCanBeTouchedWhileTheBoxMovesAndNothingBehindItWhileItIsOpen) {
    std::vector<std::string> announced;
    for (const std::string event : {"start", "stop"}) {
        // The event name is captured by copy, because the loop variable is gone when the listener
        // runs.
        notifications().registerListener(kQBContents / "QBScreening" / event, *this,
                                         [&, event] { announced.push_back(event); });
    }
    stack->pushContentAndStart(content<QBContentScreening>());
    // The opening ends between 430 and 480 ms: the first tap on the third star is ignored, the
    // second one selects it.
    advance(430ms);
    tap(*vote().stars()[2]);
    EXPECT_EQ(vote().selectedIndex(), 0);
    advance(50ms);
    tap(*vote().stars()[2]);
    EXPECT_EQ(vote().selectedIndex(), 3);

    // Aimed at the corner outside the box, where an uncovered game would count it.
    tap({5, 5});
    tapText("Later");
    // Falls at the height of the buttons while the box is leaving. It must neither give a second
    // answer nor reach the game.
    tap({225, 293});
    EXPECT_EQ(reachedGame, 0);
    awaitExit();
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(takeFacts(), ElementsAre("displayedFeedbackContent", "cancelFeedback"));
    EXPECT_THAT(takeEvents(), ElementsAre("QB-General|Feedback|Later|"));
    EXPECT_THAT(announced, ElementsAre("start", "stop"));
    expectGameIsFree();
}

TEST_F(PromptTest, AContentThatIsStoppedWhileItOpensLeavesNoLockBehind) {
    for (const auto& kind :
         {content<QBContentScreening>(), content<QBContentRating>(), content<QBContentBlockedVersion>(),
          content<QBContentParentalGate>(), content<QBContentYearPicker>()}) {
        stack->pushContentAndStart(kind);
        // Stops each content in the middle of its opening. popContent() runs no exit, so the game
        // has to be free at once, without a wait.
        advance(300ms);
        stack->popContent();
        expectGameIsFree();
    }
}

TEST_F(PromptTest, TheBackKeyClosesAVoteThatIsStillOpeningWithoutUnlockingItsExit) {
    stack->pushContentAndStart(content<QBContentScreening>());
    advance(400ms);
    // The back key works although touches are still locked, and it counts as "Later". The tap
    // after it must stay blocked, so cutting the opening short may not lift the lock that the exit
    // needs.
    pressKey("back");
    tap({5, 5});
    EXPECT_EQ(reachedGame, 0);
    awaitExit();
    EXPECT_THAT(takeFacts(), ElementsAre("displayedFeedbackContent", "cancelFeedback"));
    expectGameIsFree();
}

TEST_F(PromptTest, AStackThatStopsDuringTheExitOpensNothingMore) {
    askForFeedback();
    // Five stars would lead on to the rating prompt. With the stack stopped during the exit, the
    // vote is still reported but displayedRateDialogue doesn't follow.
    tap(*vote().stars()[4]);
    tapText("Vote");
    stack->gameObject_stop();
    advance(1s);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(takeFacts(), ElementsAre("displayedFeedbackContent", "acceptedFeedback"));
    expectGameIsFree();
}

TEST_F(PromptTest, ADeactivatedContentIgnoresThePlayerButCanStillBeFinishedOnce) {
    askForFeedback();
    // Deactivating cuts off the player's input, so "Later" reports nothing, while code can still
    // close the content through finish().
    vote().deactivate();
    tapText("Later");
    int continued = 0;
    // The second call comes before any time has passed, so the content is still on the stack for
    // vote() to find. Its continuation is dropped, and finish() itself reports no answer.
    for (int times = 0; times < 2; ++times) vote().finish([&] { ++continued; });
    advance(1s);
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(takeFacts(), ElementsAre("displayedFeedbackContent"));
    expectGameIsFree();
}

TEST_F(PromptTest, TwoFingersOnTwoButtonsGiveOneAnswer) {
    askForFeedback();
    // "Vote" does nothing without a star, so one is chosen to make both buttons able to answer.
    // The facts so far are then discarded.
    tap(*vote().stars()[0]);
    takeFacts();
    // Both fingers are down before either lifts, so each release falls on a button that was
    // pressed. The two together may give one answer.
    touchDown({95, 293}, 0);
    touchDown({225, 293}, 1);
    touchUp({95, 293}, 0);
    touchUp({225, 293}, 1);
    awaitExit();
    EXPECT_THAT(takeFacts(), ElementsAre("cancelFeedback"));
}

TEST_F(PromptTest, ALowVoteIsThankedFor) {
    // The build settings written here supply the name "Pancakes" that the thanks below mention.
    installVersion(1);
    askForFeedback();
    // No star is chosen yet, so the vote must stay open.
    tapText("Vote");
    EXPECT_TRUE(vote().isActive());

    // The stars follow the finger back as well: the drag begins farther right, but ends at the
    // second star, and two stay lit.
    drag({240, 225}, {120, 225});
    std::vector<bool> lit;
    for (const auto& star : vote().stars()) lit.push_back(star->imageState() == StateId(true));
    EXPECT_THAT(lit, ElementsAre(true, true, false, false, false));
    EXPECT_TRUE(findText("It could be better"));

    giveStars(3);
    EXPECT_THAT(takeEvents(), ElementsAre("QB-General|Feedback|Confirm|3"));
    EXPECT_THAT(fakeNative().alerts,
                ElementsAre(Alert{"Thank you!", "Your vote helps us make Pancakes better.", {"OK"}}));
    fakeNative().cancelAlert();
    EXPECT_THAT(takeFacts(), ElementsAre("displayedFeedbackContent", "acceptedFeedback", "refusedFeedback"));
}

TEST_F(PromptTest, AHighVoteLeadsToTheRatingPromptWhoseButtonsEachReportTheirAnswer) {
    // "Rate" has to come last. The store pages aren't cleared between rounds, and each round
    // expects none before its button is tapped.
    const std::tuple<const char*, const char*, const char*> answers[] = {
        {"Not now", "delayedRating", "Later"}, {"Never", "refusedRating", "Never"}, {"Rate", "acceptedRating", "Ok"}};
    for (const auto& [button, fact, label] : answers) {
        askForFeedback();
        giveStars(4);
        // The vote has left the stack by now and the rating prompt has taken its place.
        EXPECT_EQ(stack->getAmountContents(), 1);
        // Without a remote backKeyClosure the back key gives no answer here, so the prompt is
        // still there for the button.
        pressKey("back");
        advance(500ms);
        EXPECT_THAT(visibleTexts(), ElementsAre("Please rate", "Not now", "Never", "Rate"));
        EXPECT_THAT(fakeNative().storePages, IsEmpty());

        tapText(button);
        awaitExit();
        EXPECT_THAT(takeFacts(),
                    ElementsAre("displayedFeedbackContent", "acceptedFeedback", "displayedRateDialogue", fact));
        EXPECT_EQ(takeEvents().back(), fmt::format("QB-General|Rating|{}|", label));
        expectGameIsFree();
    }
    EXPECT_THAT(fakeNative().storePages, SizeIs(1));
}

TEST_F(PromptTest, WithoutAStoreTheRateButtonSaysSoAndRecordsNoRating) {
    // Leaves the device with no native popup to open, and so without a store.
    fakeNative().popups.clear();
    open<QBContentRating>();
    tapText("Rate");
    EXPECT_THAT(fakeNative().alerts, ElementsAre(Field(&Alert::message, HasSubstr("no store"))));
    awaitExit();
    // The player did tap "Rate", but acceptedRating is held back because no store could be opened.
    EXPECT_THAT(takeFacts(), ElementsAre("displayedRateDialogue"));
    expectGameIsFree();
}

TEST_F(PromptTest, RemoteStarsReplaceTheLocalOnesAndBorrowWhatTheyLack) {
    (*remoteValues)["QBFeedbackConfig"] = {{"targetContent", "QBContentFeedback"}};
    (*remoteValues)["QBContentScreeningConfig"] = Json::parse(
        R"({"message": "Well?", "starsConfig": [{"action": "store"}, {"label": "Meh", "action": "rateAction"}, 7, {}]})");
    int chosen = 0;
    // Only the third star has an action of its own, which tells below whose action was borrowed.
    const std::vector<Star> local{{"One", {}}, {"Two", {}}, {"Three", {[&](const PromptParams&) { ++chosen; }}}};

    askForFeedback({.title = "Local title", .stars = local});
    // The remote list sets the number of stars, and the malformed 7 still takes a place. An
    // assertion is used because the stars are indexed afterwards.
    ASSERT_THAT(vote().stars(), SizeIs(4));
    // The first remote star has no label, so it shows "One" from the local star in the same place.
    tap(*vote().stars()[0]);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Well?", "One"}));
    giveStars(1);
    EXPECT_EQ(takeFacts().back(), "acceptedRating");
    EXPECT_TRUE(stack->isEmpty());

    askForFeedback({.stars = local});
    // The fourth remote star is empty and there is no fourth local one, yet it runs the action of
    // "Three", the last local star.
    giveStars(4);
    EXPECT_EQ(chosen, 1);

    askForFeedback({.stars = local});
    giveStars(2);
    EXPECT_EQ(takeFacts().back(), "displayedRateDialogue");
    // Takes the rating prompt away, so that the next vote opens on an empty stack.
    stack->popContent();

    fakeNative().popups.clear();
    askForFeedback({.stars = local});
    giveStars(1);
    EXPECT_THAT(takeFacts(), ElementsAre("displayedFeedbackContent", "acceptedFeedback"));
    EXPECT_THAT(fakeNative().alerts, IsEmpty()) << "a direct rating only rates";
}

TEST_F(PromptTest, TheThanksAreWordedOnceARun) {
    askForFeedback();
    giveStars(2);
    // Rewrites the wording after the first thanks and loads the texts again. The second alert must
    // still match the first, because the message is kept once it has been worded.
    const std::string strings = configQB().libFolder + "localization/en/Strings.json";
    Json texts = Json::parse(engine::files().read(strings, Directory::resources).bytes);
    texts["QBFeedback Default Thanks Dialogue Message"] = "Reworded";
    writeResource(strings, texts.dump());
    i18n().setup();
    askForFeedback();
    giveStars(2);
    // Stops the test here if an alert is missing, since both are indexed next.
    ASSERT_THAT(fakeNative().alerts, SizeIs(2));
    EXPECT_EQ(fakeNative().alerts[1].message, fakeNative().alerts[0].message);
}

TEST_F(PromptTest, RemoteSettingsCanSkipTheVoteAndReshapeTheRatingPrompt) {
    (*remoteValues)["QBFeedbackConfig"] = {{"targetContent", "QBContentRating"}};
    (*remoteValues)["QBContentRatingConfig"] = {{"buttonsOrder", {"rateButton", "quitButton", 3}},
                                                {"backKeyClosure", "rateCancelButton"},
                                                {"texts", {{"message", "Remote"}, {"rateButton", 5}}}};
    QBContentRatingStylesheet custom;
    custom.titlePosition = {0, -100};
    auto stars = ScreeningStars::defaultStars();
    // The style is set on the fifth star. It must reach the rating prompt even though the vote,
    // and so the star, is skipped.
    stars[4].action.params.stylesheet = custom;

    askForFeedback({.stars = stars, .rateAlert = {.rateButton = "Go"}});
    // The remote message wins. The remote button text 5 isn't a string, so the local "Go" stays,
    // and the entries "quitButton" and 3 add no button.
    ASSERT_THAT(visibleTexts(), ElementsAre("Remote", "Go"));
    // The middle of the screen is at y 240, so an offset of -100 puts the title at 140.
    EXPECT_NEAR(findText("Remote")->contentBounds().center().y, 140, 0.5);
    // backKeyClosure makes the back key answer like the "Never" button, even though that button
    // isn't shown.
    pressKey("back");
    EXPECT_THAT(takeFacts(), ElementsAre("displayedRateDialogue", "refusedRating"));
}

TEST_F(PromptTest, ARatingPromptWithoutButtonsShowsOnlyItsMessageUnlessNoKeyGoesBack) {
    // An empty order and one without a usable name both leave the message alone on Android. On the
    // iPhone, which has no back key, "Never" is added as the way out.
    const struct {
        std::string platform;
        Json order;
        std::vector<std::string> texts;
    } cases[] = {
        {"Android", Json::array(), {"Please rate"}},
        {"Android", {"quitButton", 3}, {"Please rate"}},
        {"iPhone OS", Json::array(), {"Please rate", "Never"}},
    };
    for (const auto& [platform, order, texts] : cases) {
        // The remote values must be set after this, because launching points remoteValues at a new
        // fake.
        restartOn(platform);
        (*remoteValues)["QBContentRatingConfig"] = {{"buttonsOrder", order}, {"backKeyClosure", "rateCancelButton"}};
        open<QBContentRating>();
        EXPECT_EQ(visibleTexts(), texts) << platform << order;
        // A single text means that no button was shown, so the back key has to answer. Both ways
        // report the same refusal.
        if (texts.size() == 1) {
            pressKey("back");
        } else {
            tapText("Never");
        }
        EXPECT_THAT(takeFacts(), ElementsAre("displayedRateDialogue", "refusedRating"));
    }
}

TEST_F(PromptTest, AStyleSheetUnderAModulePathIsTakenInTheLocalesVariant) {
    // Registers a style sheet under a module path, with the title height as the mark that tells
    // the sheets apart. The height is captured by copy, as the loader runs after define() has
    // returned.
    const auto define = [](const std::string& path, double titleY) {
        require<QBRequire>().define(path, [titleY](const std::string&) {
            auto sheet = std::make_shared<QBContentFeedbackStylesheet>();
            sheet->positions.Title.y = titleY;
            return sheet;
        });
    };
    define("Styles.Vote", -10);
    define(i18n().localizedModulePaths("Styles.Vote").front(), -100);
    askForFeedback({.stylesheet = std::string("Styles.Vote"), .title = "Title"});
    // 240 - 100 = 140 shows that the localized sheet was used; the plain one would have put the
    // title at 230.
    EXPECT_NEAR(findText("Title")->contentBounds().center().y, 140, 0.5);
}

TEST_F(PromptTest, TheRateDialogueOpensOnlyWhereARatingCanBeGiven) {
    auto& dialogue = require<QBRateDialogue>();
    // Given no stack, the dialogue opens its prompt on one of its own.
    EXPECT_TRUE(dialogue.show({}));
    EXPECT_EQ(dialogue.contentStack()->getAmountContents(), 1);

    fakeNative().popups.clear();
    // Without a store the dialogue refuses. It stays silent here and shows an alert only in the
    // next call, which brings the texts for it.
    EXPECT_FALSE(dialogue.show({.contentStack = stack}));
    EXPECT_FALSE(dialogue.show({.contentStack = stack, .errorAlert = ErrorAlert{"Sorry", "No store"}}));
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_THAT(fakeNative().alerts, ElementsAre(Alert{"Sorry", "No store", {"Close"}}));
}

TEST_F(PromptTest, AnOutdatedBuildShowsANoticeThatStaysInFrontAndMayRefuseToClose) {
    *remoteValues = {{"MinimumVersionCode", 99}, {"VersionBlockerPopupDoesntClose", true}};
    // The store identifiers and the remote values are in place before start(), which checks the
    // version and opens the notice.
    configQB().androidBundle = "com.maker.mellotop";
    configQB().nookAppEAN = "456";
    QBLibrary::start();
    advance(500ms);
    EXPECT_FALSE(findText("Later"));

    // A layer that swallows touches now covers the notice. Within 150 ms the notice must be in
    // front again, or the tap on "Update" would be lost.
    make<TouchArea>(screen().bounds())->swallowTouches();
    advance(150ms);
    tapText("Update");
    pressKey("back");
    awaitExit();
    // The second tap shows that neither "Update" nor the back key has closed the notice.
    tapText("Update");
    EXPECT_THAT(fakeNative().storePages, Each(AllOf(Field(&StorePage::nookAppEan, "456"),
                                                    Field(&StorePage::androidPackage, "com.maker.mellotop"))));
    // Each() also matches an empty list, so the count is checked on its own.
    EXPECT_THAT(fakeNative().storePages, SizeIs(2));
    EXPECT_EQ(reachedGame, 0);
}

TEST_F(PromptTest, ANoticeThatMayCloseTakesItsStackAlongAndNamesItsButton) {
    for (const auto& [label, name, pressedFrame] :
         {std::tuple{"Later", "later", "bt_quarboshort_pressed"}, {"Update", "update", "bt_quarbolong_pressed"}}) {
        const int layers = stage().numChildren();
        std::string closedBy;
        QBContentBlockedVersion::showOnNewStack({.callback = [&](const std::string& button) {
            closedBy = button;
            // The layer count is back to its old value inside the callback already, so the new
            // stack is removed before the callback runs.
            EXPECT_EQ(stage().numChildren(), layers);
        }});
        advance(500ms);
        // Measured before the press, so that the pressed frame can be shown not to shift the
        // label.
        const Point labelAt = findText(label)->contentBounds().center();
        touchDown(labelAt);
        ASSERT_TRUE(findFrame(pressedFrame));
        EXPECT_EQ(findText(label)->contentBounds().center(), labelAt) << "a pressed label stays put";
        touchUp(labelAt);
        awaitExit();
        EXPECT_EQ(closedBy, name);
        expectGameIsFree();
    }
}

TEST_F(PromptTest, LoadingCoversTheScreenForItsTimeUnpausedAndThenMakesWayForTheContent) {
    QBLibrary::start();
    stack->pushContentAndStartWithConfigurableLoading({.loadingTime = 1s}, content<QBContentScreening>());
    // The cover blocks touches from the start, before any time has passed.
    tap({160, 240});
    EXPECT_EQ(reachedGame, 0);
    advance(600ms);
    EXPECT_TRUE(findFrame("loading4"));

    // The two seconds spent paused don't count. After the resume, 600 + 300 = 900 ms is still
    // short of the loading time, and the next 100 ms complete the second.
    stack->peekContent()->gameObject_pause();
    advance(2s);
    stack->peekContent()->gameObject_resume();
    advance(300ms);
    EXPECT_THAT(takeFacts(), IsEmpty());
    advance(100ms);
    EXPECT_THAT(takeFacts(), ElementsAre("displayedFeedbackContent"));
    // The loading content has gone, leaving the vote alone on the stack.
    EXPECT_EQ(stack->getAmountContents(), 1);
}

class ParentalGateTest : public PromptTest {
protected:
    /// Opens a gate, and gives the sum that its question asks for.
    int openGate() {
        gate = open<QBContentParentalGate>(ParentalGateParams{[this] { outcomes.emplace_back("right"); },
                                                              [this] { outcomes.emplace_back("wrong"); },
                                                              [this] { outcomes.emplace_back("close"); }});
        const std::string question = visibleTexts().front();
        EXPECT_THAT(question, MatchesRegex("[0-9]{2} \\+ [0-9]{2} = "));
        // For "12 + 34 = ", stoi stops at the first blank and gives 12. The second number starts
        // at index 5 and gives 34, so the answer is 46.
        return std::stoi(question) + std::stoi(question.substr(5));
    }
    void typeDigit(int digit) {
        // Offsets from the middle of the screen, indexed by digit. Zero is at the bottom and 7, 8
        // and 9 form the top row.
        constexpr Point keys[] = {{0, 115}, {-55, 60}, {0, 60},    {55, 60}, {-55, 5},
                                  {0, 5},   {55, 5},   {-55, -50}, {0, -50}, {55, -50}};
        tap(screen().center() + keys[digit]);
    }
    // Types 46 as 46 / 10 = 4 and 46 % 10 = 6. The number must be below 100, or the first digit
    // would index past the keys. The gate judges the answer by itself after the second digit.
    void typeAnswer(int number) {
        typeDigit(number / 10);
        typeDigit(number % 10);
        awaitExit();
    }

    Weak<QBContentParentalGate> gate;
    std::vector<std::string> outcomes;
};

TEST_F(ParentalGateTest, ReportsItsOneOutcomeAndNoneForTheBackKey) {
    typeAnswer(openGate());
    // One less than the sum is the nearest wrong answer.
    typeAnswer(openGate() - 1);
    openGate();
    tapFrame("bt_closesimple_notpressed");
    awaitExit();
    openGate();
    pressKey("back");
    awaitExit();
    // Four gates give three outcomes, as the one closed with the back key calls none of the
    // callbacks.
    EXPECT_THAT(outcomes, ElementsAre("right", "wrong", "close"));
    expectGameIsFree();
}

TEST_F(ParentalGateTest, EveryKeyTypesItsDigitAndTheFirstDigitCanBeErased) {
    const int sum = openGate();
    // Erasing while nothing has been typed must do no harm.
    tapFrame("calculatorback");
    for (int digit = 0; digit <= 9; ++digit) {
        typeDigit(digit);
        EXPECT_EQ(gate->answerText(), std::to_string(digit));
        // The digit is erased before the next one is typed, since a second digit would complete
        // the answer and close the gate.
        tapFrame("calculatorback");
    }
    typeAnswer(sum);
    EXPECT_THAT(outcomes, ElementsAre("right"));
}

class YearPickerTest : public PromptTest {
protected:
    void openPicker(int targetAge) {
        // Each opening moves the calendar on by 100 days. The years expected below need every
        // opening in a test to fall in 2024.
        wallTime += 100 * 24h;
        picker = open<QBContentYearPicker>(YearPickerParams{targetAge, [this](int year) { years.push_back(year); }});
    }
    /// Taps the arrow above (-1) or below (1) the wheel.
    std::optional<int> step(int direction) {
        // The arrows lie 72 above and below the middle of the wheel, at y 158 and 302. The wait
        // lets the wheel settle before the year is read.
        tap({160, 230.0 + 72 * direction});
        advance(250ms);
        return picker->yearPicker().getYear();
    }

    Weak<QBContentYearPicker> picker;
    std::vector<int> years;
};

TEST_F(YearPickerTest, OpensOnThePlaceholderAndLetsGoOnlyWithAYear) {
    openPicker(15);
    EXPECT_NEAR(findText("----")->contentBounds().center().y, 230, 0.5);
    EXPECT_FALSE(findText("2000"));
    // Neither "OK" nor the back key may close the picker without a year. The alert is answered so
    // that play goes on.
    tapText("OK");
    pressKey("back");
    fakeNative().answerAlert("Keep playing");

    // The placeholder stands just before 2024 - 15 = 2009, so one step up gives 2008, and a step
    // back down lands on no year again.
    EXPECT_EQ(step(-1), 2008);
    EXPECT_EQ(step(1), std::nullopt);
    EXPECT_EQ(step(1), 2009);
    // Dragging up by 48 carries the wheel two rows on, from 2009 to 2011.
    drag({160, 260}, {160, 212}, 40);
    advance(1s);
    tapText("OK");
    EXPECT_THAT(years, ElementsAre(2011));
    awaitExit();
    expectGameIsFree();
}

TEST_F(YearPickerTest, ItsLegalLinksAreUnderlinedAlongTheBottomOfTheirTexts) {
    openPicker(15);
    const auto isLine = [](const auto& child) { return dynamic_cast<const Line*>(child.get()) != nullptr; };
    for (const char* label : {"Privacy Policy", "Terms of Service"}) {
        // The link holds the text, whatever it is made of, and its underline.
        const DisplayObject* text = findText(label).get();
        while (text->parent() && std::ranges::none_of(text->parent()->children(), isLine)) text = text->parent();
        // The climb ends where a line is found beside the text, or at the top with no parent. The
        // second case must stop here, before the search result is dereferenced.
        ASSERT_TRUE(text->parent()) << label;
        const auto children = text->parent()->children();
        const auto line = *std::ranges::find_if(children, isLine);
        EXPECT_NEAR(line->contentBounds().center().y, text->contentBounds().yMax, 0.01) << label;
    }
}

TEST_F(YearPickerTest, HoldsTheLastHundredYearsAndThisOne) {
    openPicker(0);
    // For age 0 the placeholder stands before 2024, the last year, so a second step down stays
    // there.
    EXPECT_EQ(step(1), 2024);
    EXPECT_EQ(step(1), 2024);
    stack->popContent();

    openPicker(100);
    // For age 100 the placeholder comes before 2024 - 100 = 1924, the first year, and there is
    // nothing above it.
    EXPECT_EQ(step(-1), std::nullopt);
    EXPECT_EQ(step(1), 1924);
}

}  // namespace
}  // namespace qb
