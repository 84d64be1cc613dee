#include "game/kitchen/Game.hpp"
#include "game/kitchen/baking/Step5.hpp"
#include "game/kitchen/baking/Step6.hpp"
#include "game/kitchen/baking/Step7.hpp"
#include "game/kitchen/baking/Step8.hpp"
#include "game/kitchen/decorating/Step13.hpp"
#include "game/kitchen/eating/Step15.hpp"
#include "game/kitchen/mixing/Step1.hpp"
#include "game/kitchen/mixing/Step2.hpp"
#include "game/kitchen/mixing/Step3.hpp"
#include "game/kitchen/mixing/Step4.hpp"
#include "game/kitchen/plating/Step9.hpp"
#include "game/kitchen/reveal/Step14.hpp"
#include "game/kitchen/topping/Step11.hpp"
#include "game/screens/fade/ContentFade.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {

Game::Machine::Description Game::stateTable() {
    using enum GameState;
    using enum GameInput;
    struct Row {
        GameState state{};
        void (Game::*enter)() = nullptr;
        const char* screenName = "";
        GameState next{};
        std::optional<GameState> previous;
        int mixtureStage = 0;  // What the bowl is reset to on the way back.
        void (Game::*onWayBack)() = nullptr;
    };
    // clang-format off
    static constexpr Row road[] = {
        {kState1,  &Game::enterState1,  "AddDoughIngredientsStep", kState2},
        {kState2,  &Game::enterState2,  "MixDoughStep",            kState3,  kState1,  1},
        {kState3,  &Game::enterState3,  "ChooseDoughFlavourStep",  kState4,  kState2,  2},
        {kState4,  &Game::enterState4,  "MixDoughFlavourStep",     kState5,  kState3,  3},
        {kState5,  &Game::enterState5,  "ChooseMoldStep",          kState6,  kState3,  5, &Game::slideIronAway},
        {kState6,  &Game::enterState6,  "OilMoldStep",             kState7,  kState5,  3},
        {kState7,  &Game::enterState7,  "PourDoughStep",           kState8,  kState6,  6},
        {kState8,  &Game::enterState8,  "BakingStep",              kState9,  kState7,  6},
        // States 10 and 12 belong to the cupcake, which this road never makes.
        {kState9,  &Game::enterState9,  "ChooseFillingStep",       kState11, kState8,  6},
        {kState11, &Game::enterState11, "FrostingStep",            kState13},
        {kState13, &Game::enterState13, "DecorateStep",            kState14, kState11, 6},
        {kState14, &Game::enterState14, nullptr,                   kState15, kState13, 6},
        {kState15, &Game::enterState15, nullptr,                   kState15, kState14, 6},
    };
    // clang-format on

    Machine::Description table{.initialState = kStateInitial};
    table.states[kStateInitial] = {.onEnter = next(), .transitionTable = {{kNext, kState1}}};
    for (const Row& row : road) {
        const auto enter = [this, &row] {
            (this->*row.enter)();
            if (row.screenName) analytics().setScreenName(row.screenName);
        };
        const auto goBack = [this, &row] {
            recipient_->resetMixture(row.mixtureStage);
            if (row.onWayBack) (this->*row.onWayBack)();
        };
        auto& record = table.states[row.state] = {enter, [this] { stopStep(); }, {{kNext, row.next}}};
        if (row.previous) record.transitionTable.emplace(kPrevious, Machine::Transition(*row.previous, goBack));
    }
    return table;
}

GameStep::Completion Game::next() {
    return [this] { transitionWithInput(GameInput::kNext); };
}

void Game::enterState1() {
    using enum BaseIngredientKey;
    startStep(make<Step1>(recipient_, std::vector{kEgg, kMilk, kButter, kFlour, kSugar, kSalt, kBakingPowder}, next()));
    showBear(1, "Let's make a\nbeautiful waffle!\nFirst, the mix!");
}

void Game::enterState2() {
    vanishBackButton();
    startStep(make<Step2>(recipient_, next()));
    showBear(2, "Good!\nMix it and\nchoose a flavor!");
}

void Game::enterState3() {
    showRoom(true);
    recipient_->isVisible = true;
    transitionTo(recipient_, {.x = screen().centerX, .time = 800ms});
    vanishBackButton();
    startStep(make<Step3>(recipient_, next()));
}

void Game::enterState4() {
    showBackButton();
    startStep(make<Step4>(recipient_, next()));
}

void Game::enterState5() {
    showRoom(true);
    showIronInPlaceOfBowl();
    transitionTo(mold_, {.x = screen().centerX, .y = screen().centerY, .time = 800ms}, "slideIron");
    vanishBackButton();
    startStep(make<Step5>(recipient_, mold_, next()));
    showBear(1, "Choose a baking\npan to\npour the mix");
}

void Game::enterState6() {
    showRoom(true);
    showIronInPlaceOfBowl();
    // Whoever comes back from pouring oils an empty pan.
    mold_->removeDough();
    vanishBackButton();
    startStep(make<Step6>(mold_, next()));
    showBear(1, "Spray oil into\nthe waffle maker\nto doesn't stick!");
}

void Game::enterState7() {
    showIronInPlaceOfBowl();
    if (!recipient_->firstFlavour) recipient_->firstFlavour = Ingredient::kStrawberry;
    showBackButton();
    startStep(make<Step7>(mold_, *recipient_->firstFlavour, next()));
    currentStep_->enableTouch();
}

void Game::enterState8() {
    showIronInPlaceOfBowl();
    vanishBackButton();
    // A kitchen that was left meanwhile has no step.
    const auto letBake = [this] {
        if (currentStep_) currentStep_->enableTouch();
    };
    startTimer(1000ms, [this, letBake] {
        startFade(make<ContentFade>(FadeParams{
            .fadeInTime = 500ms, .onFadeIn = [this] { startBaking(); }, .fadeOutTime = 500ms, .onFadeOut = letBake}));
    });
}

void Game::startBaking() {
    showRoom(false);
    if (!recipient_->firstFlavour) recipient_->firstFlavour = Ingredient::kCoconut;
    startStep(make<Step8>(mold_, *recipient_->firstFlavour, [this] { leaveBaking(); }));
}

void Game::leaveBaking() {
    const auto moveOn = [this] {
        camefromContentFade_ = true;
        transitionWithInput(GameInput::kNext);
    };
    startFade(newContentFadeToBlack({.fadeInTime = 500ms, .onFadeIn = moveOn}));
}

void Game::enterState9() {
    showBear(1, "Now, how\nmany waffles\ndo you want?");
    if (!waffle_) {
        waffle_ = stepLayer_->emplace<Waffle>(mold_->shape(), recipient_->firstFlavour.value_or(Ingredient::kCoconut));
    }
    if (std::exchange(camefromContentFade_, false)) {
        startFade(newContentFadeFromBlack({.onFadeIn = [this] { startPlating(); }, .fadeOutTime = 500ms}));
    } else {
        vanishBackButton(500ms);
        startPlating();
    }
}

void Game::startPlating() {
    showRoom(true);
    startStep(make<Step9>(waffle_, next()));
}

void Game::enterState11() {
    vanishBackButton();
    startStep(make<Step11>(waffle_, next()));
    showBear(1, "Perfect!\nChoose a delicious\ntopping!");
}

void Game::enterState13() {
    vanishBackButton();
    startStep(make<Step13>(waffle_, next()));
    showBear(3, "My favorite part!\nLet's decorate!");
}

void Game::enterState14() {
    vanishBackButton();
    startStep(make<Step14>(
        waffle_, [this] { addEndGameButtons(); }, next()));
}

void Game::enterState15() {
    vanishBackButton();
    startStep(make<Step15>(
        waffle_, [this] { animateResetButton(); }, [this] { removeResetButton(); }));
}

void Game::showIronInPlaceOfBowl() {
    mold_->isVisible = true;
    recipient_->isVisible = false;
}

void Game::slideIronAway() {
    const auto putBack = [this] {
        mold_->isVisible = false;
        mold_->x = screen().centerX;
    };
    transitionTo(mold_, {.x = screen().screenRight * 1.5, .time = 800ms, .delay = 200ms, .onComplete = putBack},
                 "slideIron");
}

}  // namespace mellotop
