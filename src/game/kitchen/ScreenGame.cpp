#include "game/kitchen/ScreenGame.hpp"

#include <nlohmann/json.hpp>

#include "engine/scenes/SceneManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/kitchen/Game.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace mellotop {
namespace {

void pauseGameBeforeExit(const SystemEvent& event) {
    using enum SystemEvent::Type;
    if (event.type == applicationSuspend || event.type == applicationExit) notifications().notify(kPauseGame);
    if (event.type == applicationResume) notifications().notify(kResumeGame);
}

class ScreenGame : public Scene {
public:
    static constexpr std::string_view sceneName = "ScreenGame";

    Game* game() const { return game_.get(); }

    void onCreate() override {
        qbAudio().loadSoundGroup(sounds::kGameSoundGroup);
        game_ = emplace<Game>();
    }

    void onEnter() override {
        settings().write(settingsKeys::firstPlay, false);
        qbAudio().playSound(sounds::kBGMAssemble);
        qbAudio().stopSound(sounds::kBGMMenu);
        systemListener_ = runtime().addEventListener<SystemEvent>(*this, pauseGameBeforeExit);
        game_->gameObject_start();
    }

    void onExit() override {
        game_->gameObject_stop();
        systemListener_.remove();
    }

    void onDestroy() override { removeAndReset(game_); }

private:
    Ref<Game> game_;
    Listener systemListener_;
};

}  // namespace

SceneRecipe gameScreen() { return scene<ScreenGame>(); }

Game* currentGame() {
    const auto* kitchen = dynamic_cast<const ScreenGame*>(scenes().currentScene());
    return kitchen ? kitchen->game() : nullptr;
}

std::string currentStepName() {
    const Game* game = currentGame();
    return game && game->currentStep() ? game->currentStep()->name() : std::string();
}

}  // namespace mellotop
