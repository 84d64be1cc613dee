/*
 * Tests what lies behind the screens: the stack of contents with its touch locks, the handlers for
 * the back key, and the loading screen with its launch images and busy indicator. Contents and
 * handlers report to the log as they start, stop or hear a key, and the stacking order is read
 * back as a string of names. Several tests restart the runtime on another platform, because
 * behaviour differs between desktop, phone and simulator.
 */
#include <utility>

#include "UiTest.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"
#include "qbkitlibrary/ui/loading/LaunchImage.hpp"
#include "qbkitlibrary/ui/loading/QBActivityIndicator.hpp"
#include "qbkitlibrary/ui/loading/QBLoadingScreen.hpp"
#include "support/engine/FakeNative.hpp"

namespace qb {
namespace {

// A content that does nothing but log its start and stop. It holds a bare pointer to the fixture's
// log, which has to outlive it.
class NotingContent : public QBContent {
public:
    NotingContent(QBContentStack&, std::string name, std::vector<std::string>* log)
        : name(std::move(name)), log_(log) {}

    std::string name;

private:
    void onStart() override { log_->push_back("start " + name); }
    void onStop() override { log_->push_back("stop " + name); }

    std::vector<std::string>* log_;
};

class ContentStackTest : public UiTest {
protected:
    // Starts the stack by hand, as no scene is there to do it.
    static Ref<QBContentStack> newStack(const ContentStackConfig& config = {}) {
        auto stack = make<QBContentStack>(config);
        stack->gameObject_start();
        return stack;
    }
    ContentConfig named(std::string name) { return content<NotingContent>(std::move(name), &log); }
    static std::string namesOn(const QBContentStack& stack) {
        std::string names;
        // Position 1 is the bottom, and the loop ends at the first position without a content, so
        // the names read from the bottom up.
        for (int position = 1; const auto each = stack.peekContent(position); ++position) {
            names += dynamic_cast<NotingContent&>(*each).name;
        }
        return names;
    }
    // Covers the whole stage. Call it before making the stack or group under test, or it will lie
    // in front.
    void noteTouchesBehind() { newRect({160, 240}, {999, 999})->addEventListener<TapEvent>(*this, note("behind")); }
};

TEST_F(ContentStackTest, PositionsBelowOneCountFromAboveTheTop) {
    const auto stack = newStack();
    // The stack reaches 8 beyond the stage of 320 by 480 on each side.
    EXPECT_THAT(stack, covers(-8, -8, 328, 488));
    EXPECT_EQ(stack->popContent(), nullptr);
    EXPECT_TRUE(printed("attempting to popContent on an empty contentStack ."));
    const auto a = stack->pushContent(named("a"));
    const auto b = stack->pushContent(named("b"));
    // With two contents 0 stands for position 3 and -1 for 2, so x goes between a and b.
    stack->pushContentAtIndex(-1, named("x"));
    stack->pushUnderContentAndStart(*a, named("u"));
    EXPECT_EQ(namesOn(*stack), "uaxb");
    EXPECT_EQ(stack->peekContent(-3), a);
    EXPECT_EQ(a->currentContentStack(), stack.get());
    // Four contents make 0 mean position 5, which is the number in the message.
    EXPECT_THAT([&] { stack->popContentAtIndex(0); }, failsWith("there is no content at index 5 ."));

    EXPECT_EQ(stack->popContent(), b);
    EXPECT_EQ(b->currentContentStack(), nullptr);
    // b has left the stack, so there is no place under it: nothing is pushed or started.
    EXPECT_EQ(stack->pushUnderContentAndStart(*b, named("never")), nullptr);
    EXPECT_THAT(log, ElementsAre("start u"));
}

TEST_F(ContentStackTest, ContentsThatFinishedBeneathAnotherLeaveWithIt) {
    const auto stack = newStack();
    std::vector<Ref<QBContent>> contents;
    for (const char* name : {"k", "a", "b", "c"}) contents.push_back(stack->pushContentAndStart(named(name)));
    takeLog();
    // Not on top, so it is stopped but keeps its place until the contents above it are gone.
    stack->popOrStopContent(*contents[1]);
    stack->popOrStopContent(*contents[2]);
    EXPECT_EQ(namesOn(*stack), "kabc");
    // Popping the top takes a and b along, as they have already stopped. k has not and stays, and
    // none is stopped twice.
    EXPECT_EQ(stack->popOrStopContent(*contents[3]), contents[3]);
    EXPECT_EQ(namesOn(*stack), "k");
    EXPECT_THAT(log, ElementsAre("stop a", "stop b", "stop c"));
}

TEST_F(ContentStackTest, StoppingPopsEverythingTopFirstEvenAfterRemoval) {
    const auto stack = newStack({.gameObjectConfig = {{.onStop = note("stack")}}});
    stack->pushContentAndStart(named("a"));
    stack->pushContentAndStart(named("b"));
    // Leaving the display does not stop the contents; the next call does, first the stack's own
    // handler and then the contents from the top.
    stack->removeSelf();
    stack->gameObject_stop();
    EXPECT_THAT(log, ElementsAre("start a", "start b", "stack", "stop b", "stop a"));
}

TEST_F(ContentStackTest, AMissingKindShowsASquareThatLocksWhileItFadesAndLeavesAtATouch) {
    noteTouchesBehind();
    const auto stack = newStack();
    stack->pushContentAndStart(contentAt("No.Such.Kind"));
    // The square is still fading in and locks the whole stage. After the fade the same tap passes
    // beside it.
    tap({10, 10});
    advance(600ms);
    EXPECT_THAT(log, IsEmpty());
    tap({10, 10});
    EXPECT_THAT(takeLog(), ElementsAre("behind"));

    tap({160, 240});
    advance(600ms);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_FALSE(QBTouchLocker::touchLock(*stack));
}

TEST_F(ContentStackTest, PoppingAContentOnItsWayOutPopsNoOther) {
    const auto stack = newStack();
    stack->pushContentAndStart(named("a"));
    stack->pushContentAndStart({});
    advance(600ms);
    tap({160, 240});
    // The square is already leaving after the tap. This pop and the end of its fade must together
    // remove one content, or a would go too.
    stack->popContent();
    advance(600ms);
    EXPECT_EQ(namesOn(*stack), "a");
    EXPECT_FALSE(QBTouchLocker::touchLock(*stack));
}

// Stands in for the loading content: when its time is up it leaves the stack first and then calls
// back, so that what follows is pushed without it. The parameters are copied into the timer, as
// the reference is gone by then.
struct WaitingContent : QBContent {
    WaitingContent(QBContentStack& stack, const LoadingContentParams& params) {
        startTimer(params.loadingTime, [this, &stack, params] {
            stack.popOrStopContent(*this);
            params.callback();
        });
    }
};

TEST_F(ContentStackTest, TheLoadingContentComesFirstExceptInTheSimulator) {
    defineContent<WaitingContent, LoadingContentParams>(loadingContentPath());
    newStack()->pushContentAndStartWithConfigurableLoading({.callback = note("loaded")}, named("a"));
    // The two steps end just short of and just past 5 s, the default loading time.
    advance(4900ms);
    EXPECT_THAT(log, IsEmpty());
    advance(200ms);
    EXPECT_THAT(takeLog(), ElementsAre("loaded", "start a"));

    // Set before the restart so that the new runtime starts as a simulator, where no loading
    // content comes first.
    options.device.isSimulator = true;
    restart();
    newStack()->pushContentAndStartWithLoading(named("b"));
    EXPECT_THAT(log, ElementsAre("start b"));
}

TEST_F(ContentStackTest, AGroupHasOneLockerWhichCoversWhatLiesBeneathIt) {
    noteTouchesBehind();
    const auto group = newGroup();
    group->insert(newRect({0, 0}, {21, 7}));
    group->setPosition({100, 100});
    QBTouchLocker::lockGlobalTouch(*group, 8);
    QBTouchLocker::lockLocalTouch(*group, 1);
    // The second lock replaces the first. The group spans 89.5 to 110.5 across, the margin of 1
    // makes that 88.5 to 111.5, and rounding gives 89 to 112.
    EXPECT_THAT(QBTouchLocker::touchLock(*group), covers(89, 96, 112, 105));
    tap({100, 100});
    EXPECT_THAT(log, IsEmpty());
    QBTouchLocker::unlockTouch(*group);
    QBTouchLocker::unlockTouch(*group);
    tap({100, 100});
    EXPECT_THAT(log, ElementsAre("behind"));
    // Rounding tips over just short of the half: 10.49999 goes up to 11, 10.4999 down to 10.
    EXPECT_THAT(QBTouchLocker::newLocker({10.49999, 10.4999, 10.49999, 10.4999}), covers(11, 10, 11, 10));
}

using BackKeyTest = UiTest;
using namespace QBBackKeyListeners;

TEST_F(BackKeyTest, OnlyTheTopHandlerWhoseOwnerLivesHears) {
    insertBackKeyListener(*this, note("a"));
    Owner lower;
    {
        Owner brief;
        insertBackKeyListener(brief, note("b"));
        // Position 2 puts c between a and b, so b hears the first press. Once its owner is gone at
        // the brace, c is next.
        insertBackKeyListener(lower, note("c"), 2);
        pressKey("back");
        pressKey("b");
    }
    pressKey("back");
    removeBackKeyListener(lower);
    pressKey("back");
    removeBackKeyListener();
    // With no handler left the key's release is still claimed, but its press is not.
    EXPECT_TRUE(runtime().dispatchEvent(KeyEvent{"back", KeyEvent::Phase::up}));
    EXPECT_FALSE(runtime().dispatchEvent(KeyEvent{"back", KeyEvent::Phase::down}));
    EXPECT_THAT(log, ElementsAre("b", "c", "a"));
}

TEST_F(BackKeyTest, ALockOrTheBlockerSwallowsTheKey) {
    addBackKeyListener(*this, note("back"));
    QBBackKeyListeners::lock(*this);
    pressKey("back");
    unlock(*this);
    addBackKeyBlocker();
    pressKey("back");
    EXPECT_THAT(log, IsEmpty());
    removeBackKeyBlocker();
    pressKey("back");
    EXPECT_THAT(log, ElementsAre("back"));
}

TEST_F(BackKeyTest, TheExitQuestionLiesAtTheBottomAndIsAskedOnceAtATime) {
    insertBackKeyListener(*this, [this] { removeBackKeyListener(*this); });
    // Added later, yet it goes beneath the listener already there, which takes the first press and
    // removes itself.
    addHomeBackKeyListener();
    pressKey("back");
    EXPECT_THAT(fakeNative().alerts, IsEmpty());
    pressKey("back");
    // A question is already open, so this press adds no second alert.
    pressKey("back");
    ASSERT_EQ(fakeNative().alerts.size(), 1u);
    fakeNative().answerAlert("Keep playing");
    tick();
    EXPECT_FALSE(native().isExitRequested());
    pressKey("back");
    fakeNative().answerAlert("Leave");
    tick();
    EXPECT_TRUE(native().isExitRequested());
}

class LoadingTest : public UiTest {
protected:
    static QBLoadingScreen& loading() { return require<QBLoadingScreen>(); }
    // Logs the name when the scene is built, which shows both that it was built and when.
    SceneRecipe sceneNamed(const std::string& name) {
        return {name, [this, name] {
                    log.push_back(name);
                    return std::make_shared<Scene>();
                }};
    }
};

TEST_F(LoadingTest, ADesktopChangesSceneAtOnceAndAPhoneWhenTheBarIsFull) {
    loading().gotoSceneWithLoading(sceneNamed("home"));
    EXPECT_EQ(scenes().currentSceneName(), "home");
    EXPECT_FALSE(loading().loadingGroup());

    restartOn("Android");
    loading().gotoSceneWithLoading(sceneNamed("phone"));
    advance(2500ms);
    // Halfway through the 5 s the bar is 105 wide and no scene has been entered.
    EXPECT_THAT(child<Group>(*loading().loadingGroup(), 2)->childAt(3), covers(58.5, 332.5, 163.5, 347.5));
    EXPECT_EQ(scenes().currentSceneName(), "");
    advance(2520ms);
    EXPECT_EQ(scenes().currentSceneName(), "phone");
    EXPECT_FALSE(loading().loadingGroup());
    EXPECT_THAT(log, ElementsAre("home", "phone"));
}

TEST_F(LoadingTest, NeitherAHiddenNorALaterLoadingScreenChangesScene) {
    restartOn("Android");
    loading().gotoSceneWithLoading(sceneNamed("home"));
    loading().hideLoadingScreen();
    loading().hideLoadingScreen();
    loading().showLoadingScreen();
    // Longer than the 5 s a loading takes. The hidden screen's timer must not fire, and the later
    // screen, given no scene, just stays.
    advance(6s);
    EXPECT_EQ(scenes().currentSceneName(), "");
    EXPECT_TRUE(loading().loadingGroup());
}

TEST_F(LoadingTest, TheLaunchImageSuitsTheDevice) {
    // Lists the candidates in order of preference, with "^" after one that has to be turned.
    const auto choices = [](const std::string& system, const std::string& model, Size size, double density) {
        std::string files;
        for (const auto& image : launchImagesFor(Platform({.platformName = system, .model = model}), size, density)) {
            files += std::string(image.file) + (image.rotation != 0 ? "^ " : " ");
        }
        return files;
    };
    EXPECT_EQ(choices("Android", "", {320, 540}, 2), "Default-568h@2x.png Default.png Default~iphone.png ");
    EXPECT_EQ(choices("WinPhone", "", {480, 320}, 2), "Default.png^ ");
    EXPECT_EQ(choices("iPhone OS", "iPhone", {320, 568}, 2), "Default-568h@2x.png Default@2x~iphone.png ");
    EXPECT_EQ(choices("iPhone OS", "iPhone", {480, 320}, 1), "Default~iphone.png^ ");
    EXPECT_EQ(choices("iPhone OS", "iPad", {360, 480}, 1),
              "Default-Portrait~ipad.png Default~ipad.png Default~iphone.png ");
    EXPECT_EQ(choices("Linux", "", {480, 360}, 2), "Default-Landscape@2x~ipad.png ");

    options.screenPixels = {640, 1136};
    removeResource("Default-568h@2x.png");
    restartOn("iPhone OS");
    // The tall image was removed, so the next candidate is shown, at its own 320 by 480 and not
    // stretched to the screen.
    EXPECT_THAT(newLaunchImage(), covers(0, 0, 320, 480));
}

TEST_F(LoadingTest, ThePluginShowsTheBusyIndicatorFromAndroidFiveOn) {
    struct FakePlugin : ProgressDialoguePlugin {
        void setActivityIndicator(bool status) override { isBusy = status; }
        bool isBusy = false;
    };
    for (const bool isRecent : {false, true}) {
        restartOn("Android", isRecent ? "5.1" : "4.4");
        const auto& plugin = providePlugin<FakePlugin>(std::string(FakePlugin::name));
        // Takes over the native indicator, so the plain native call below is what reaches the
        // plugin on 5.1 and the platform on 4.4.
        require<QBActivityIndicator>().replaceNative();
        native().setActivityIndicator(true);
        EXPECT_EQ(std::pair(plugin.isBusy, fakeNative().isBusy), std::pair(isRecent, !isRecent));
    }
}

}  // namespace
}  // namespace qb
