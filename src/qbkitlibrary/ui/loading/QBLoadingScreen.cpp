/*
 * Shows a launch picture with a progress bar while a scene is built, then changes to that scene.
 * The bar measures time, not work: it fills over loadTime however long the scene takes to build.
 * The end of the fill tween drives the change of scene. loadingGroup_ holds all that is shown, so
 * dropping it clears the screen.
 */
#include "qbkitlibrary/ui/loading/QBLoadingScreen.hpp"

#include <utility>

#include "engine/display/shapes/Rect.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "engine/time/Tween.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/ui/loading/LaunchImage.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

QBLoadingScreen::QBLoadingScreen() {
    // Its defaults keep to the screen as it is when the module loads.
    screenAtLoad<QBLoadingScreen>();
    auto& loader = require<QBRequire>();
    loader.define<SceneManager>(libraryPath("ExternalLibraries." + std::string(kSceneManagerModule)));
    loader.load<SceneManager>(std::string(kSceneManagerModule));
}

void QBLoadingScreen::gotoSceneWithLoading(SceneRecipe scene, const LoadingScreenParams& params) {
    if (!platform().ios && !platform().android && !platform().winphone) {
        scenes().gotoScene(std::move(scene), params.sceneOptions);
        return;
    }
    // The callback keeps its own copy of the scene, taken before the recipe is moved into
    // loadScene below. The loading screen is shown first so that it covers the building.
    show(params, [this, scene, options = params.sceneOptions] {
        hideLoadingScreen();
        scenes().gotoScene(scene, options);
    });
    scenes().loadScene(std::move(scene));
}

void QBLoadingScreen::show(const LoadingScreenParams& params, std::function<void()> onFull) {
    // Removes an earlier loading screen first, so that two never show together and its pending
    // scene change is dropped.
    hideLoadingScreen();
    loadingGroup_ = newGroup();
    // Without a launch image the bar still shows, on its own.
    if (const auto image = newLaunchImage()) loadingGroup_->insert(image);

    constexpr double cornerRadius = 8;
    constexpr Color pale = Color::gray(0.86);
    const Point center{params.barX, params.barY};
    const auto bar = loadingGroup_->emplace<Group>();
    bar->emplace<Rect>(center, Size{204, 20}, cornerRadius)->setFillColor(pale);
    const auto track = bar->emplace<Rect>(center, Size{200, 15}, cornerRadius);
    const auto fill = bar->emplace<Rect>(center - Point{98, 0}, Size{10, 15}, cornerRadius);
    fill->setFillColor(pale);
    bar->emplace<Label>(
           LabelParams{.label = "Loading...", .x = center.x, .y = center.y, .font = params.textFont, .size = 11})
        ->setFillColor(Color::gray(0.29));

    // Both tweens belong to the bar, so they end with it when the loading screen is removed.
    tweenFrom(*bar, bar, {.alpha = 0, .time = 250ms});
    // Moving the centre as well as the width makes the fill grow to the right: its left end goes
    // only from -103 to -100 around the centre, its right end from -93 to 100.
    tweenTo(*bar, fill,
            {.x = center.x, .width = track->width(), .time = params.loadTime, .onComplete = std::move(onFull)});
}

}  // namespace qb
