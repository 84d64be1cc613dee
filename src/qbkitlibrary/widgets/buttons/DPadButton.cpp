/*
 * Lays two pictures over each other and shows one by alpha alone; `pressed()` reads the state back
 * from that same alpha, so there is no separate flag to keep in step.
 */
#include "qbkitlibrary/widgets/buttons/DPadButton.hpp"

#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/widgets/base/Anchoring.hpp"

namespace qb {

DPadButton::DPadButton(const DPadButtonParams& params, std::string_view direction)
    : id_(params.id.value_or(std::string(direction))),
      defaultImage_(add(QBStyle::newImage({.sheet = params.sheet, .name = params.defaultImageName}))),
      overImage_(add(QBStyle::newImage({.sheet = params.sheet, .name = params.overImageName}))) {
    anchorChildren = true;
    anchorAt(*this, params.referencePoint, {params.anchorX, params.anchorY});
    setPosition({params.xButtonOffset, params.yButtonOffset});
    // Hides the pressed picture before the button is first seen.
    setPressed(false);
}

void DPadButton::setPressed(bool pressed) {
    defaultImage_->alpha = pressed ? 0 : 1;
    overImage_->alpha = pressed ? 1 : 0;
}

}  // namespace qb
