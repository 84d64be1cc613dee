#pragma once

#include <functional>
#include <string>

#include "qbkitlibrary/core/Prelude.hpp"

// What the debug networks draw. A tap on the banner or the interstitial opens the maker's site, the setting
// "app.siteHost".
namespace qb {

/// A banner whose origin is its top-left corner.
Ref<DisplayObject> newBannerPlaceholder(Size size);

/// Covers the screen until the player closes it.
void showInterstitialPlaceholder(const std::string& screenTag, std::function<void()> onClose);

/// Covers the screen with a countdown, and silences the game as a video would, until the player closes it.
void showVideoPlaceholder(std::function<void(bool watched)> onClose);

}  // namespace qb
