/*
 * Lays out the home screen and plays its entrance and exit. Each moving part is paired with a
 * Slider that knows where it rests and from which edge it comes. Entering the scene clears a black
 * fade and then runs `animateIn`, which unlocks each button as its own movement ends. Opening the
 * book or the settings locks the buttons, slides the parts away and then shows the overlay; when
 * that ends, `animateIn` runs again.
 */
#include "engine/scenes/SceneManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/QBInteractionConfig.hpp"
#include "game/config/QBStyleConfig.hpp"
#include "game/config/Social.hpp"
#include "game/kitchen/ScreenGame.hpp"
#include "game/screens/Screens.hpp"
#include "game/screens/common/DriftingBackground.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "game/screens/common/Slider.hpp"
#include "game/screens/fade/ContentFade.hpp"
#include "qbkitlibrary/ads/QBAds.hpp"
#include "qbkitlibrary/ads/QBMoreGames.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace mellotop {
namespace {

/// The hub: the title, and the ways to the kitchen, the recipe book and the settings.
class ScreenHome : public Scene, public TimerControls, public TransitionControls {
public:
    static constexpr std::string_view sceneName = "ScreenHome";

    void onCreate() override;
    void onWillEnter() override;
    void onEnter() override;
    void onWillExit() override;
    void onDestroy() override { contentStack_->gameObject_stop(); }
    // The parts slid off the screen to make room for the overlay, so they have to be brought back.
    void onOverlayEnded() override { animateIn(); }

private:
    /// A button is locked for as long as it moves.
    struct HomeButton {
        Ref<StateButton> view;
        Slider slider;
    };

    Ref<StateButton> addButton(const std::string& style, void (ScreenHome::*action)());
    void addTitle();
    void addSideButtons();
    void addMainButtons();

    void animateIn();
    void animateOut(std::function<void()> onComplete);
    void bringIn(const HomeButton& button, TweenParams how);
    void lockButtons();
    static void showAtRestUnseen(const HomeButton& button);
    void showRecipeCount();

    void play();
    void openCookBook();
    void openSettings();
    void openMoreGames();
    void openSocialPage();
    void openOverlay(const SceneRecipe& overlay);

    Slider gameTitle_, teaser_;
    HomeButton moreGamesButton_, facebookButton_, settingsButton_, playButton_, cookBookButton_;
    Ref<QBContentStack> contentStack_;
};

constexpr Millis homeCrossFade = 400ms;
// A button 200 wide shrinks to 0.2, too small to be seen.
constexpr double unseenScale = 0.001;

void ScreenHome::onCreate() {
    qbAudio().loadSoundGroup(sounds::kGeneralSoundGroup);

    insert(newDriftingBackground(*this, {57.5, 57.5}));
    addTitle();
    addSideButtons();
    // Without a teaser, `teaser_` stays a default Slider. `animateIn` and `animateOut` call it all
    // the same, so a default Slider has to accept those calls.
    if (const auto teaser = newNextIngredientTeaser(TeaserWording::singularForOne)) {
        teaser_ = {*this, "teaser", add(teaser), Slider::Edge::bottom};
    }
    addMainButtons();

    contentStack_ = emplace<QBContentStack>();
    contentStack_->gameObject_start();
    interactionManager().perform(interactions::feedbackInteraction, {.contentStack = contentStack_});
}

// Makes a button with two faces, which starts locked and is unlocked by `bringIn`. The locked face
// has no release action and takes its style from the same name with a suffix, so "play" needs a
// "playLocked" beside it.
Ref<StateButton> ScreenHome::addButton(const std::string& style, void (ScreenHome::*action)()) {
    // A finger that was already down still lifts from the unlocked face after another has locked the button.
    const auto onRelease = [this, action](const ButtonEvent& event) {
        if (event.target->isVisible) (this->*action)();
    };
    return add(QBStyle::newStateButton({.states = {{.state = "unlocked", .style = style, .onRelease = onRelease},
                                                   {.state = "locked", .style = style + "Locked"}},
                                        .initialState = "locked"}));
}

void ScreenHome::addTitle() {
    const auto title = add(QBStyle::newImage(configQBStyle().gameTitle));
    // A tall screen shares its spare height between the space above and below the title.
    placeOnScreen(*title, ReferencePoint::topRight, {4, 4 - screen().screenTop / 2});
    gameTitle_ = {*this, "gameTitle", title, Slider::Edge::right, 10};
}

void ScreenHome::addSideButtons() {
    const auto moreGames = addButton("moreGames", &ScreenHome::openMoreGames);
    placeOnScreen(*moreGames, ReferencePoint::topLeft, {5, 6});
    moreGamesButton_ = {moreGames, {*this, "moreGames", moreGames, Slider::Edge::left}};

    const auto facebook = addButton("facebook", &ScreenHome::openSocialPage);
    // The button above starts 6 from the top, so this leaves a gap of 4: if that one is 50 high it
    // ends at 56, and this one begins at 60.
    placeOnScreen(*facebook, ReferencePoint::topLeft, {8, 10 + moreGames->height()});
    facebookButton_ = {facebook, {*this, "facebook", facebook, Slider::Edge::left}};

    const auto settings = addButton("settings", &ScreenHome::openSettings);
    placeOnScreen(*settings, ReferencePoint::bottomLeft, {5, 5});
    settingsButton_ = {settings, {*this, "settings", settings, Slider::Edge::bottom}};
}

void ScreenHome::addMainButtons() {
    const auto play = addButton("play", &ScreenHome::play);
    placeOnScreen(*play, ReferencePoint::centerRight, {4, 0});
    // The position is settled before the Slider is made around the button, an order that each part
    // of this screen follows.
    play->y += 57;
    playButton_ = {play, {*this, "play", play, Slider::Edge::bottom, 30}};

    const auto cookBook = addButton("homeScreenCookBook", &ScreenHome::openCookBook);
    placeOnScreen(*cookBook, ReferencePoint::centerLeft, {5, 0});
    cookBook->y += 70;
    cookBookButton_ = {cookBook, {*this, "cookBook", cookBook, Slider::Edge::left}};
    // It grows where it rests, and only slides away.
    showAtRestUnseen(cookBookButton_);
    showRecipeCount();
}

void ScreenHome::onWillEnter() {
    // The entrance waits for the 500 ms fade, so the parts start to move once the screen is clear.
    // The fade removes itself before it calls back.
    add(newContentFadeFromBlack({.fadeOutTime = 500ms, .onFadeOut = [this] { animateIn(); }}))->gameObject_start();
}

void ScreenHome::onEnter() {
    analytics().setScreenName("HomeScreen");
    QBBackKeyListeners::addHomeBackKeyListener();
    qbAudio().stopSound(sounds::kBGMAssemble);
    qbAudio().playSound(sounds::kBGMMenu);
}

// Undoes what `onEnter` set up for the back key, and cancels the movements that are still running
// on this scene.
void ScreenHome::onWillExit() {
    ads().ignorePendingInterstitial();
    QBBackKeyListeners::removeHomeBackKeyListener();
    cancelAllTransitions();
}

// Locks the buttons, then brings the parts in on one timetable. The title moves from 100 to 1100
// ms, the play button from 400 to 1400, the cook book from 1300 to 2200, and the rest from 2200 to
// 2600. The sounds are separate timers at 500, 800 and 1500 ms, so a change to a delay here needs
// the same change to its sound.
void ScreenHome::animateIn() {
    // The count is read again at each entrance, as it may have changed since the last one.
    showRecipeCount();
    lockButtons();
    // After an overlay this button is still beyond the left edge at full size. It is put back at
    // its rest, tiny, so that the tween to scale 1 makes it grow on the spot.
    showAtRestUnseen(cookBookButton_);

    startTimer(500ms, [] { qbAudio().playSound(sounds::kSFXButtonTransition); });
    gameTitle_.slideIn({.time = 1000ms, .delay = 100ms, .easing = Easing::inOutElastic});
    startTimer(800ms, [] { qbAudio().playSound(sounds::kSFXButtonTransition); });
    bringIn(playButton_, {.time = 1000ms, .delay = 400ms, .easing = Easing::inOutElastic});
    startTimer(1500ms, [] { qbAudio().playSound(sounds::kSFXButtonPop); });
    bringIn(cookBookButton_, {.xScale = 1, .yScale = 1, .time = 900ms, .delay = 1300ms, .easing = Easing::outElastic});

    const TweenParams lastOfAll{.time = 400ms, .delay = 2200ms, .easing = Easing::outCubic};
    for (const HomeButton* button : {&moreGamesButton_, &facebookButton_, &settingsButton_})
        bringIn(*button, lastOfAll);
    teaser_.slideIn(lastOfAll);
}

// Slides a button in and unlocks it on arrival, replacing any `onComplete` that `how` held. The
// callback keeps a reference to the button, so pass a member of the scene and not a temporary.
void ScreenHome::bringIn(const HomeButton& button, TweenParams how) {
    how.onComplete = [&button] { button.view->setState("unlocked"); };
    button.slider.slideIn(std::move(how));
}

// Locks the buttons before they move, so that no second action can start during the 500 ms, then
// slides the parts out together.
void ScreenHome::animateOut(std::function<void()> onComplete) {
    lockButtons();
    TweenParams away{.time = 500ms, .easing = Easing::outCubic};
    for (const HomeButton* button : {&playButton_, &cookBookButton_, &moreGamesButton_, &facebookButton_})
        button->slider.slideOut(away);
    gameTitle_.slideOut(away);
    teaser_.slideOut(away);
    // The callback is set after the other slides have been started without it, so it runs once,
    // when the settings button is gone. The slides share one duration, so the others are done by
    // then too.
    away.onComplete = std::move(onComplete);
    settingsButton_.slider.slideOut(away);
}

void ScreenHome::showAtRestUnseen(const HomeButton& button) {
    button.view->setPosition(button.slider.restingPlace());
    button.view->setScale(unseenScale);
}

void ScreenHome::lockButtons() {
    for (const HomeButton* button :
         {&playButton_, &cookBookButton_, &moreGamesButton_, &facebookButton_, &settingsButton_}) {
        button->view->setState("locked");
    }
}

void ScreenHome::showRecipeCount() {
    // Each state has a button of its own with its own label. Both are set, or the text would
    // change when the button is unlocked.
    for (const char* state : {"unlocked", "locked"}) {
        cookBookButton_.view->getButtonForState(state)->setLabel(recipeManager().counterText());
    }
}

void ScreenHome::play() {
    // Nothing slides away here, so the lock is what keeps a second tap from acting during the
    // cross-fade.
    lockButtons();
    qbAudio().playSound(sounds::kSFXButtonPlay);
    scenes().gotoScene(gameScreen(), {.crossFade = homeCrossFade});
}

// `animateOut` leaves the drifting background where it is, so the book is asked not to make one.
void ScreenHome::openCookBook() { openOverlay(cookBookScreen({.dontCreateBackground = true})); }

void ScreenHome::openSettings() { openOverlay(settingsScreen()); }

void ScreenHome::openOverlay(const SceneRecipe& overlay) {
    qbAudio().playSound(sounds::kSFXButtonIn);
    // The recipe is captured by value, because the overlay is shown 500 ms later, when the
    // caller's temporary no longer exists.
    animateOut([overlay] { scenes().showOverlay(overlay, {.crossFade = homeCrossFade}); });
}

// The parts stay in place and the buttons unlocked here, as no overlay of this game takes their
// room.
void ScreenHome::openMoreGames() {
    qbAudio().playSound(sounds::kSFXButtonIn);
    moreGames().open();
}

void ScreenHome::openSocialPage() {
    qbAudio().playSound(sounds::kSFXButtonGeneric);
    openMakersPage();
}

}  // namespace

SceneRecipe homeScreen() { return scene<ScreenHome>(); }

}  // namespace mellotop
