/*
 * Plays the game from what it shows, one move at a time. playUntil compares the player's state
 * with a goal, makes a move and lets the game tick, over and over. A move first clears whatever is
 * in the way, then starts from the home screen or acts on the current step by its name. Hardly
 * anything is remembered between moves, so a move that failed is simply tried again from what the
 * screen shows next.
 */
#include "Cook.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/display/Stage.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/kitchen/Game.hpp"
#include "game/kitchen/ScreenGame.hpp"
#include "game/kitchen/mixing/IngredientList.hpp"
#include "game/kitchen/mixing/Recipient.hpp"
#include "game/kitchen/waffle/Waffle.hpp"
#include "replay/VisibleText.hpp"
#include "support/qbkitlibrary/ScreenTest.hpp"

namespace mellotop {
namespace {

// Counts all moves made at a place within one playUntil, not just those in a row. At up to 24
// ticks a move, that allows 2880 ticks.
constexpr int mostMovesInOnePlace = 120;
constexpr std::string_view homeAtRest = "scene=ScreenHome overlay=none";

// Makes the fixture's static helpers callable from here; no fixture object is created.
struct Eyes : ScreenTest {
    using ScreenTest::findFrame;
    using ScreenTest::findText;
    using ScreenTest::visibleTexts;
};

/// The middle of what is on the screen of it, where a finger would touch it.
Point middleOf(const Ref<DisplayObject>& object) {
    // Cutting the bounds to the visible part first keeps the finger on the screen when the object
    // reaches past its edge.
    return object->contentBounds().intersected(engine::viewport().visible).center();
}

/// Alerts and web pages lie in the groups of the layer above the stage.
bool isSystemPanelShown() {
    return std::ranges::any_of(stage().nativeLayer().children(), [](const auto& child) {
        const auto* panels = dynamic_cast<const Group*>(child.get());
        return panels && panels->numChildren() > 0;
    });
}

// Drops the number of objects and what follows, so that "A objects=12 B" and "A objects=13 B"
// count as the same place, A. A state without that field is kept whole.
std::string placeIn(const std::string& state) { return state.substr(0, state.find(" objects=")); }

/// The ingredient of the first step that waits to be put in the bowl.
Ref<DisplayObject> ingredientInHand() {
    for (const auto& [key, ingredient] : ingredientList()) {
        if (auto shown = Eyes::findFrame(ingredient.image1)) return shown;
    }
    return nullptr;
}

}  // namespace

void Cook::playUntil(std::string_view goal) {
    std::map<std::string, int> movesByPlace;
    while (!isAt(goal)) {
        expect(player_.isRunning(), "the game quit on the way to {}", goal);
        const std::string place = placeIn(player_.state());
        if (++movesByPlace[place] > mostMovesInOnePlace) {
            player_.shoot("stuck");
            throw Error(fmt::format("stuck at {}, which shows: {}", place, fmt::join(Eyes::visibleTexts(), " | ")));
        }
        makeMove();
        for (int tick = 0; tick < 24 && !isAt(goal); ++tick) player_.tick();
        player_.throwIfUnhandled();
    }
}

void Cook::goHome() {
    // What was set in motion may still open a screen or leave for the kitchen.
    for (int look = 0; look < 10; ++look) {
        playUntil(homeAtRest);
        player_.wait(3300ms);
        if (!player_.isRunning()) player_.restart();
        // Closing something counts as a disturbance: the loop then waits and looks again. It
        // returns only if the home screen is still there after the wait with nothing left to
        // close, and gives up after ten looks.
        if (isAt(homeAtRest) && !closeWhatIsInTheWay()) return;
    }
    throw Error("the home screen never comes to rest");
}

void Cook::makeWaffle() {
    playUntil("step=Step15");
    goHome();
}

std::optional<Recipe> Cook::nextDiscovery() {
    for (const Recipe& candidate : allRecipes()) {
        if (!recipeManager().isRecipeUnlocked(std::string(candidate.name)) &&
            ingredientManager().isIngredientUnlocked(candidate.dough) &&
            ingredientManager().isIngredientUnlocked(candidate.topping)) {
            return candidate;
        }
    }
    return {};
}

bool Cook::isAt(std::string_view place) const {
    // The space after the place keeps "step=Step1" from matching "step=Step11". It also means that
    // a field at the very end of the state cannot match.
    return player_.state().find(fmt::format("{} ", place)) != std::string::npos;
}

void Cook::makeMove() {
    if (closeWhatIsInTheWay()) return;
    if (isAt("scene=ScreenHome")) return player_.tap({250, 297});
    playStep(currentStepName());
}

bool Cook::closeWhatIsInTheWay() {
    const bool isAskedForOpinion = replay::findVisibleText("Vote") || replay::findVisibleText("Not now.");
    if (!isAskedForOpinion && !isSystemPanelShown() && isAt("overlay=none"))
        return tapText("Keep playing") || tapText("OK!");
    player_.pressBack();
    return true;
}

// Called again for as long as the step lasts, so each branch must bear repeating. Steps without a
// branch, such as Step5, just get a tap on the way on, and an empty name gets nothing.
void Cook::playStep(std::string_view step) {
    if (step == "Step1") {
        // A touch that the system took away leaves the ingredient where it was, in the bowl as likely as not.
        const auto ingredient = ingredientInHand();
        drag(ingredient ? middleOf(ingredient) : Point{160, 80}, {160, 300});
    } else if (step == "Step2" || step == "Step4") {
        const auto whisk = Eyes::findFrame("utensil_whisker");
        if (!whisk) return;
        player_.touch(TouchPhase::began, middleOf(whisk));
        stir({160, 240}, 100);
    } else if (step == "Step3") {
        choose(recipe ? recipe->dough : Ingredient::kVanilla, currentGame()->recipient().firstFlavour);
    } else if (step == "Step6") {
        tapNext();
        // A touch that the system took away leaves the can where it was.
        const auto can = Eyes::findFrame("spray1") ? Eyes::findFrame("spray1") : Eyes::findFrame("spray2");
        if (!can) return;
        player_.touch(TouchPhase::began, middleOf(can));
        stir({200, 300}, 130);
    } else if (step == "Step7") {
        player_.touch(TouchPhase::began, {260, 260});
        player_.glide({260, 150}, 4);
        player_.wait(1300ms);
        player_.lift();
    } else if (step == "Step8") {
        bake();
    } else if (step == "Step11") {
        choose(recipe ? recipe->topping : Ingredient::kChocSyrup, currentGame()->waffle()->fillingFlavour());
    } else if (step == "Step14") {
        tapText("/54");
        tapNext();
    } else if (step == "Step15") {
        player_.tap({32, 32});
    } else if (!step.empty()) {
        tapNext();
    }
}

void Cook::drag(Point from, Point to) {
    player_.touch(TouchPhase::began, from);
    player_.glide(to, 6);
    player_.lift();
}

void Cook::stir(Point center, int ticks) {
    player_.glide(center, 6);
    // The finger must already be down. A full circle of radius 35 takes 2 * pi * 6, about 38
    // ticks, so 100 ticks make some 2.7 rounds and 130 about 3.4.
    for (int tick = 0; tick < ticks; ++tick) {
        player_.touch(TouchPhase::moved, center + Point{std::cos(tick / 6.0), std::sin(tick / 6.0)} * 35);
    }
    player_.lift();
}

bool Cook::tapText(std::string_view words) {
    const auto place = replay::findVisibleText(words);
    if (place) player_.tap(*place);
    return place.has_value();
}

void Cook::choose(Ingredient wanted, std::optional<Ingredient> chosen) {
    if (chosen == wanted) tapNext();
    // Whoever comes back to a picker has to choose again.
    const auto caption = Eyes::findText(ingredientManager().getIngredientName(wanted));
    // Only a caption whose middle lies between 35 and 285 is on the page in view. The tap goes 28
    // above it.
    if (caption && std::abs(middleOf(caption).x - 160) < 125) return player_.tap(middleOf(caption) - Point{0, 28});

    if (const auto arrow = Eyes::findFrame(isLeafingForward_ ? "arrowright" : "arrowleft")) {
        player_.tap(middleOf(arrow));
    } else {
        // No arrow means that this is the last page in that direction. The next call leafs the
        // other way, so every page comes round.
        isLeafingForward_ = !isLeafingForward_;
    }
}

void Cook::bake() {
    if (const auto glove = Eyes::findFrame("glove_notpressed")) return drag(middleOf(glove), {150, 420});
    drag({200, 120}, {200, 260});
    for (const double way : {-20, 20}) {
        if (const auto plug = Eyes::findFrame("machine_plug")) drag(middleOf(plug), middleOf(plug) + Point{0, way});
    }
}

}  // namespace mellotop
