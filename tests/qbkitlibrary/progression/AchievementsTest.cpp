/*
 * Posts named events to the achievements manager and checks which achievements complete, how far
 * the others have come and what is kept across a restart. The fixture's listener writes
 * completions and level-ups into one string, with a semicolon after each event, so grouping and
 * order are compared together. The last two tests drive the display that shows a completion as a
 * sliding notice, using advance() to reach chosen moments of its animation.
 */
#include <nlohmann/json.hpp>

#include "engine/display/Shapes.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsDisplay.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "qbkitlibrary/ui/style/StyleSheet.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

class Achievements : public LibraryTest {
protected:
    // The listener and the tracker belong to one run of the app, so they are set up here, which a
    // restart goes through again.
    void launch() override {
        LibraryTest::launch();
        tracker = &provideFakeTracker();
        runtime().addEventListener<AchievementsEvent>(*this, [this](const AchievementsEvent& event) {
            heard += event.phase == AchievementsEvent::Phase::levelup ? "levelup" : "";
            for (const Achievement* achievement : event.achievements) heard += achievement->id;
            heard += ";";
        });
    }

    // An achievement without an id gets its place in the list, counted from 1, which is why the
    // tests hear "1;" or "12;".
    static QBAchievementsManager& start(std::vector<Achievement> list, std::optional<int> bufferSize = 9) {
        return provide<QBAchievementsManager>(QBAchievementsManagerConfig{std::move(list), bufferSize});
    }
    static const Achievement& first() { return *require<QBAchievementsManager>().getAchievementsForLevel(0).at(0); }
    static double percent() { return QBAchievementsManager::getAchievementCompletePercent(first()); }

    FakeTracker* tracker = nullptr;
    std::string heard;
};

// Percent tells how near a value is, not whether the condition holds: 10 against "greater than 10"
// is at 100 and still fails. For an upper limit the ratio is turned round, so 40 against at most
// 10 gives 10 / 40 = 25. A value of another type counts as 0.
TEST(AchievementCondition, ComparesAndMeasures) {
    using enum EvalFunc;
    struct Case {
        AchievementCondition condition;
        AchievementValue posted;
        bool holds = false;
        double percent = 0;
    };
    const Case cases[] = {{{10}, 10, true, 100},
                          {{10}, 4, false, 40},
                          {{10}, "ten", false, 0},
                          {{10, evalGreater}, 10, false, 100},
                          {{10, evalLower}, 19, false, 50},
                          {{10, evalLower}, 9, true, 100},
                          {{10, evalLowerOrEqual}, 40, false, 25},
                          {{"gold", evalEqual}, "gold", true, 100},
                          {{"gold", evalNotEqual}, "gold", false, 0}};
    for (const Case& one : cases) {
        ConditionProgress progress;
        one.condition.clean(progress);
        one.condition.observe(one.posted, progress);
        EXPECT_EQ(std::pair(progress.completed, one.condition.percent(progress)), std::pair(one.holds, one.percent))
            << "case " << &one - cases;
    }
}

TEST_F(Achievements, AllConditionsMustHoldAtOnce) {
    analytics().initCollectingHits();
    auto& manager =
        start({{.id = "both", .conditions = {{"score", {10}}, {"coins", {.value = 5, .cumulative = true}}}}});
    manager.postEvent("score", 12);
    // The score is not cumulative, so 3 replaces 12 and undoes that condition, whereas the coins
    // add up to 2 + 3 = 5 and stay met. The average is (30 + 100) / 2 = 65.
    manager.postEvent("score", 3);
    manager.postEvent("coins", 2);
    manager.postEvent("coins", 3);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(percent(), 65);
    manager.postEvent("score", 12);
    // Posting again after completion must not report it twice.
    manager.postEvent("score", 12);
    EXPECT_EQ(heard, "both;");
    EXPECT_THAT(tracker->calls, testing::Contains("event QB-Achievement|Complete Achievement|both|"));
}

TEST_F(Achievements, StagesGoInOrderAlsoRightAfterAReset) {
    auto& manager = start({{.sequentialConditions = {{{"mix", {1}}}, {{"bake", {1}}}, {{"bake", {1}}}}}});
    for (int round = 0; round < 2; ++round) {
        // Out of turn, this is ignored: after "mix" only one stage of three is done. The single
        // "bake" that follows then finishes both remaining stages.
        manager.postEvent("bake", 1);
        manager.postEvent("mix", 1);
        EXPECT_NEAR(percent(), 33.3, 0.1);
        manager.postEvent("bake", 1);
        EXPECT_EQ(std::exchange(heard, {}), "1;");
        // The second round must go exactly like the first, which shows that the reset clears both
        // the completion and the stage reached.
        manager.reset();
    }
}

TEST_F(Achievements, OnlyTheBufferIsTrackedAndLevelsRiseOneAtATime) {
    const Conditions any{{"go", {1}}};
    // With a buffer of 2 the first post completes only achievements 1 and 2.
    // updateCurrentAchievements() then brings in 3, whose completion empties level 0 and raises
    // the level, and only after that does 4 take part. The fourth round finds nothing left and
    // stays silent.
    auto& manager =
        start({{.conditions = any}, {.conditions = any}, {.conditions = any}, {.level = 1, .conditions = any}}, 2);
    for (int round = 0; round < 4; ++round) {
        manager.postEvent("go", 1);
        manager.updateLevel();
        manager.updateCurrentAchievements();
    }
    EXPECT_EQ(heard, "12;3;levelup;4;levelup;");
    restart();
    // The level is read from storage, since the new manager has no achievements of its own.
    EXPECT_EQ(start({}).getCurrentLevel(), 2);
}

TEST_F(Achievements, OnlyCompletionsAndPersistingProgressSurviveARestart) {
    const std::vector<Achievement> list{
        {.conditions = {{"kept", {.value = 10, .cumulative = true, .persists = true}}, {"lost", {10}}}},
        {.id = "forced"}};
    auto& manager = start(list);
    manager.postEvent("kept", 4);
    manager.postEvent("lost", 12);
    manager.forceCompleteAchievement(*manager.getAchievementsForLevel(0).at(1));
    // The app is killed straight after the suspend, so the progress must not depend on an orderly
    // exit.
    runtime().suspend();
    kill();
    restart();
    EXPECT_EQ(start(list).getCurrentAchievements().achievements.size(), 1u);
    // "kept" is back at 4 of 10 and "lost", though it had been met, is at 0: (40 + 0) / 2 = 20.
    // The persisting percentage below leaves "lost" out and gives 40.
    EXPECT_EQ(percent(), 20);
    EXPECT_EQ(QBAchievementsManager::getPersistAchievementCompletePercent(first()), 40);
}

TEST_F(Achievements, DamagedProgressStartsAfresh) {
    for (const char* stored :
         {"[1]", R"({"1": 7})", R"({"1": {"completed": "x", "conditions": {"go": []}, "sequentialConditions": 3}})"}) {
        restart();
        // Written before the manager starts, so that it loads this content. The three texts are
        // wrong at different depths: the whole table, one achievement's entry, and the fields
        // within an entry.
        tableToDisk().write(Json::parse(stored), {"QBAchievementsManagerFile.json"});
        start({{.conditions = {{"go", {1}}}, .sequentialConditions = {{{"go", {1}}}}}}).postEvent("go", 1);
        EXPECT_EQ(std::exchange(heard, {}), "1;") << stored;
    }
}

TEST_F(Achievements, NoticesSlideInOneAfterTheOther) {
    provide<StyleSheet>().text[1] = {.size = 12};
    // Handed over by pointer and declared before the display, so it is destroyed after it.
    const StyleSheet own{.box = {{1, {.color = Color{}}}}};
    const Conditions any{{"go", {1}}};
    auto& manager = start(
        {{.conditions = any, .info = {.title = "Baked %{count}", .titleOptions = {.count = 3}}}, {.conditions = any}});
    const auto display = make<QBAchievementsDisplay>(QBAchievementsDisplayParams{.stylesheet = &own});
    // The manager is told not to show the platform's banner while the display shows notices;
    // switching them off below turns this round.
    EXPECT_FALSE(manager.showBanner());

    // Both achievements complete with this one post, but only one notice may be on screen at a
    // time.
    manager.postEvent("go", 1);
    const Ref<Box> notice = display->notification();
    const auto& content = dynamic_cast<Group&>(*notice->childAt(notice->numChildren()));
    EXPECT_EQ(dynamic_cast<Label&>(*content.childAt(1)).text(), "Baked 3");
    advance(1400ms);
    EXPECT_EQ(notice->contentBounds(), (Bounds{60, 0, 260, 50}));
    advance(1200ms);
    EXPECT_TRUE(notice->isRemoved());
    // After 2600ms the first notice is gone and the second has taken its place; another 2500ms
    // later that has left too.
    EXPECT_EQ(display->numChildren(), 1);
    advance(2500ms);
    EXPECT_EQ(display->numChildren(), 0);

    display->setDisplayNotification(false);
    manager.forceCompleteAchievement(first());
    EXPECT_FALSE(display->notification());
    EXPECT_TRUE(manager.showBanner());
}

TEST_F(Achievements, APartOfAMoveIsCompletedFromTheDisplaysOwnAndAnyMoveCanBeRun) {
    provide<StyleSheet>().box[1] = {.color = Color{}};
    auto& manager = start({{.conditions = {{"go", {1}}}}});
    const auto display = make<QBAchievementsDisplay>(
        QBAchievementsDisplayParams{.animateIn = {.animationTime = 500ms}, .animateOut = {.x = 10}});
    manager.postEvent("go", 1);
    const Ref<Box> notice = display->notification();
    advance(500ms);
    EXPECT_EQ(notice->position(), (Point{160, 25}));
    advance(1600ms);
    EXPECT_EQ(notice->position(), (Point{10, -25}));

    bool isDone = false;
    const auto other = display->add(newRect({}, {5, 5}));
    // The move names no x, so the rectangle keeps its 0.
    display->animate(other, "elsewhere", {.animationTime = 100ms, .y = 40}, [&] { isDone = true; });
    advance(100ms);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(other->position(), (Point{0, 40}));
}

}  // namespace
}  // namespace qb
