#pragma once

#include <functional>

#include "engine/display/Image.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// An advertisement that the game places in its own screen like a single image.
class NativeAdView : public Group {
public:
    NativeAdView(Ref<Image> icon, std::function<void()> openLink)
        : image(add(std::move(icon))), openLink_(std::move(openLink)) {
        anchorChildren = true;
    }

    const Ref<Image> image;

    /// Opens what the ad advertises. The game decides when, for the view takes no touches by itself.
    void open() const { openLink_(); }

private:
    std::function<void()> openLink_;
};

}  // namespace qb
