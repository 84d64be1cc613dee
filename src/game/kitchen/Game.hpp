#pragma once

#include "game/kitchen/GameStep.hpp"
#include "qbkitlibrary/runtime/StateMachine.hpp"

namespace mellotop {

class BearAnimation;
class ContentFade;
class EndGameButtons;
class Mold;
class Recipient;
class Waffle;

// clang-format off
/// Each numbered state runs the step of the same number.
enum class GameState {
    kStateInitial, kState1, kState2, kState3, kState4, kState5, kState6, kState7, kState8, kState9, kState10,
    kState11, kState12, kState13, kState14, kState15,
};
// clang-format on

enum class GameInput { kNext, kPrevious };

/// The driver of one visit to the kitchen. It runs the steps one after the other, and owns all that outlives a step:
/// the room, the bowl, the iron, the bear and the buttons. GameStates.cpp holds the road that it follows.
class Game : public Group, public GameObject {
public:
    Game();

    GameState state() const { return machine_.state(); }
    /// Moves along the road, after the move that is under way, if any.
    void transitionWithInput(GameInput input) { machine_.transitionWithInput(input); }
    /// Null between two steps, and on the way home.
    GameStep* currentStep() const { return currentStep_.get(); }
    Recipient& recipient() const { return *recipient_; }
    Mold& mold() const { return *mold_; }
    /// Null until the waffle has been baked.
    Waffle* waffle() const { return waffle_.get(); }

    /// Has the helper say something, in place of what it is saying; nothing if the helper is switched off.
    void showBear(int bearImgNum, const std::string& msg);
    /// Adds the home, recipe-book, reset and photo buttons, for the rest of the visit.
    void addEndGameButtons();
    /// Each fades the reset button, once those buttons are there.
    void animateResetButton();
    void removeResetButton();
    /// Slides the wall up and away, for good.
    void removeWall();

private:
    using Machine = StateMachine<GameState, GameInput>;

    void onStart() override;
    void onStop() override;

    void addRoom();
    void showRoom(bool isShown);
    void startStep(Ref<GameStep> step);
    void stopStep();
    void startFade(const Ref<ContentFade>& fade);
    void showBackButton(Millis time = 700ms, Millis delay = 0ms);
    void vanishBackButton(Millis time = 700ms);

    void backButtonEvent();
    void goToHomeEvent();
    void resetButtonEvent();
    void photoButtonEvent();
    bool isStepStarted() const { return currentStep_ && currentStep_->started; }

    Machine::Description stateTable();
    /// What a step calls to move on.
    GameStep::Completion next();
    void enterState1();
    void enterState2();
    void enterState3();
    void enterState4();
    void enterState5();
    void enterState6();
    void enterState7();
    void enterState8();
    void startBaking();
    void leaveBaking();
    void enterState9();
    void startPlating();
    void enterState11();
    void enterState13();
    void enterState14();
    void enterState15();
    void showIronInPlaceOfBowl();
    void slideIronAway();

    Ref<DisplayObject> floorBackground_, wallBackground_;
    Ref<Group> cupcakeBgLayer_;
    Ref<Recipient> recipient_;
    Ref<Mold> mold_;
    Ref<Waffle> waffle_;
    Ref<Group> stepLayer_, bearLayer_;
    Ref<DisplayObject> backButton_;
    Ref<EndGameButtons> endGameButtons_;
    Ref<GameStep> currentStep_;
    Weak<BearAnimation> bearAnimation_;
    bool isBackButtonWanted_ = true;
    bool backButtonHit_ = false;
    bool isGoingHome_ = false;
    bool camefromContentFade_ = false;  // The screen is black, and the next state has to clear it.
    Machine machine_;
};

}  // namespace mellotop
