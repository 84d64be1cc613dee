#pragma once

#include "engine/scenes/SceneManager.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace qb {

class QBLoadingScreen;

struct LoadingScreenParams {
    double barX = screenAtLoad<QBLoadingScreen>().centerX;
    double barY = screenAtLoad<QBLoadingScreen>().centerY + 100;
    Millis loadTime = 5000ms;  ///< In which the bar fills.
    std::string textFont;
    SceneOptions sceneOptions;  ///< For the change of scene.
};

/// The launch image with a filling bar, on top of everything.
class QBLoadingScreen {
public:
    /// Loads the scene manager that it changes scenes with, through the loader's redirection of its name.
    QBLoadingScreen();

    /// On a phone or tablet, builds the scene behind the loading screen and changes to it when the bar is full.
    /// Elsewhere it changes at once.
    void gotoSceneWithLoading(SceneRecipe scene, const LoadingScreenParams& params = {});
    /// Shows the loading screen, in place of an earlier one, until it is hidden.
    void showLoadingScreen(const LoadingScreenParams& params = {}) { show(params, {}); }
    /// Removes the loading screen, if it shows; no change of scene follows.
    void hideLoadingScreen() { removeAndReset(loadingGroup_); }

    /// Null while the loading screen does not show.
    const Ref<Group>& loadingGroup() const { return loadingGroup_; }

private:
    void show(const LoadingScreenParams& params, std::function<void()> onFull);

    Ref<Group> loadingGroup_;
};

}  // namespace qb
