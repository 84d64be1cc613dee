/*
 * Shows the recipe list with its counter, and swaps it for the tutorial and back. `onCreate`
 * builds the parts in hiding and `onEnter` brings them in. Leaving and opening the tutorial both
 * run `animateOut` with a different completion, and closing the tutorial runs `animateIn`. The
 * moves use fixed transition names, so a new one replaces the one under way; `isLeaving_` and
 * `tutorial_` hold off repeated presses.
 */
#include "engine/display/Mask.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "game/screens/Screens.hpp"
#include "game/screens/common/DriftingBackground.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "game/screens/common/Slider.hpp"
#include "game/screens/cookbook/RecipeRow.hpp"
#include "game/screens/cookbook/Tutorial.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace mellotop {
namespace {

/// The recipe book: how many recipes have been discovered, and which.
class ScreenCookBook : public Scene, public TransitionControls {
public:
    static constexpr std::string_view sceneName = "ScreenCookBook";

    explicit ScreenCookBook(CookBookParams params) : params_(params) {}

    void onCreate() override;
    void onEnter() override;
    void onExit() override;

private:
    void addBook();
    void addRecipeList(Group& box);

    void animateIn();
    /// Of two calls in quick succession, only the later one completes.
    void animateOut(std::function<void()> onComplete);

    void goBack();
    void openTutorial();
    void closeTutorial();

    CookBookParams params_;
    Ref<Group> book_;  // The box with its list and tabs, which fade as one.
    Ref<ScrollList> recipeList_;
    // The teaser's slider stays empty when there is no ingredient left to earn, and then moves
    // nothing.
    Slider teaser_, backButton_;
    // Null unless the tutorial is on show, which is also how `openTutorial` tells.
    Ref<Tutorial> tutorial_;
    // Set by `goBack`; cleared when the book comes in again or the tutorial is asked for.
    bool isLeaving_ = false;
};

constexpr Millis bookAnimationTime = 500ms;

void ScreenCookBook::onCreate() {
    if (!params_.dontCreateBackground) {
        const Size tile = *QBStyle::getImageSize({.sheet = sheets::background, .name = "bg"});
        // Touches that miss the book's controls end at the background and do not reach the scene
        // beneath.
        swallowTouchesOn(*add(newDriftingBackground(*this, tile)));
    }
    addBook();
    if (const auto teaser = newNextIngredientTeaser(TeaserWording::alwaysPlural)) {
        teaser_ = {*this, "teaserTransition", add(teaser), Slider::Edge::bottom};
    }
    backButton_ = {*this, "backButtonTransition", add(newBackButton([this] { goBack(); })), Slider::Edge::left};
}

void ScreenCookBook::addBook() {
    book_ = emplace<Group>();
    // Starts transparent, for `animateIn` to fade in.
    book_->alpha = 0;
    addRecipeList(*book_->add(QBStyle::newBox({.style = "cookBookBox", .width = 320})));

    const double tabY = screen().screenTop + 23;
    book_->insert(QBStyle::newHolder(
        {.style = "complete", .label = recipeManager().counterText(), .x = screen().centerX - 62, .y = tabY}));
    book_->insert(QBStyle::newButton(
        {.id = "btTutorial", .style = "tutorial", .x = screen().centerX + 112, .y = tabY, .onRelease = [this] {
             openTutorial();
         }}));
}

void ScreenCookBook::addRecipeList(Group& box) {
    const auto rowAt = [](int index) {
        // The table counts its rows from 1, the catalogue from 0.
        const Recipe& recipe = allRecipes()[index - 1];
        return newRecipeRow(recipe, recipeManager().isRecipeUnlocked(std::string(recipe.name)));
    };
    // The blank part of the page, which grows with the screen.
    const double top = screen().screenTop + 60;
    const double bottom = screen().screenBottom - 78;
    constexpr double endMargin = 2;

    recipeList_ = box.add(QBStyle::newTableView({.style = "RecipesTableView",
                                                 .x = 13,
                                                 .y = (top + bottom) / 2 - box.y,
                                                 .numItems = static_cast<int>(allRecipes().size()),
                                                 .itemCallback = rowAt,
                                                 .disableFocus = true,
                                                 .topBorder = top + endMargin,
                                                 .bottomBorder = bottom - endMargin}));
    // Stretches the mask picture to the height of the page: 342 over the picture's height in that
    // example. The scroll borders lie 2 further in, at 62 and 400.
    recipeList_->maskScaleY = (bottom - top) / recipeList_->mask->picture().size.height;
}

void ScreenCookBook::onEnter() {
    QBBackKeyListeners::insertBackKeyListener(*this, [this] { goBack(); });
    // Puts the list at its starting border before the book fades in.
    recipeList_->alignWithMinBorder();
    animateIn();
}

void ScreenCookBook::onExit() {
    QBBackKeyListeners::removeBackKeyListener(*this);
    // Also ends the background's drift, which repeats without end on this scene's transitions.
    cancelAllTransitions();
}

void ScreenCookBook::animateIn() {
    // The back button has to work again after the tutorial closes.
    isLeaving_ = false;
    transitionTo(book_, {.alpha = 1, .time = bookAnimationTime}, "bookTransition");
    teaser_.slideIn({.time = bookAnimationTime, .easing = Easing::outCubic});
    backButton_.slideIn({.time = bookAnimationTime, .easing = Easing::outCubic});
}

void ScreenCookBook::animateOut(std::function<void()> onComplete) {
    transitionTo(book_, {.alpha = 0, .time = bookAnimationTime}, "bookTransition");
    teaser_.slideOut({.time = bookAnimationTime, .easing = Easing::outCubic});
    // The completion hangs on the back button's slide because that button is always built, while
    // the teaser may be missing. A slide that replaces this one discards the completion too.
    backButton_.slideOut({.time = bookAnimationTime, .easing = Easing::outCubic, .onComplete = std::move(onComplete)});
}

// Pressed while the book is making way for the tutorial, this replaces that slide and its
// completion, so the overlay closes and no tutorial is created.
void ScreenCookBook::goBack() {
    // Each press would begin the slide anew, and an impatient child would never get out.
    if (std::exchange(isLeaving_, true)) return;
    qbAudio().playSound(sounds::kSFXButtonOut);
    // The end of the tutorial's fade would bring the book back.
    cancelTransition("tutorialTransition");
    animateOut([] { scenes().hideOverlay({.crossFade = 400ms}); });
}

void ScreenCookBook::openTutorial() {
    // A second finger may have rested on the button until now.
    if (tutorial_) return;
    // The slide begun below replaces one started by `goBack`, and with it the closing of the
    // overlay. The screen is then no longer leaving, and a later press must count.
    isLeaving_ = false;
    qbAudio().playSound(sounds::kSFXButtonIn);
    // The tutorial is created when the book has faded out, 500 ms later, so the two are not seen
    // together.
    animateOut([this] { tutorial_ = emplace<Tutorial>([this] { closeTutorial(); }); });
}

void ScreenCookBook::closeTutorial() {
    const auto showBook = [this] {
        // Resetting the reference lets the tutorial be opened again. The book returns after the
        // tutorial has gone.
        removeAndReset(tutorial_);
        animateIn();
    };
    transitionTo(tutorial_, {.alpha = 0, .time = bookAnimationTime, .onComplete = showBook}, "tutorialTransition");
}

}  // namespace

SceneRecipe cookBookScreen(CookBookParams params) { return scene<ScreenCookBook>(params); }

}  // namespace mellotop
