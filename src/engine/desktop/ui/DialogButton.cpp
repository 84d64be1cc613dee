/*
 * Draws a button as a glossy face over a darker lip and follows one finger from its press to its
 * release. While that finger is inside, the face sinks by the lip's height and covers it.
 */
#include "engine/desktop/ui/DialogButton.hpp"

#include "engine/desktop/ui/Look.hpp"
#include "engine/display/Stage.hpp"

namespace engine {
namespace {

constexpr double lipHeight = 3.5;
constexpr double buttonRadius = 15;

}  // namespace

DialogButton::DialogButton(const std::string& label, double width, Color color, std::function<void()> onRelease)
    : onRelease_(std::move(onRelease)) {
    const Size size{width, standardHeight - lipHeight};
    const Color shade{color.r * 0.78, color.g * 0.72, color.b * 0.68};
    // Face and lip are 38.5 high each; the offset of 3.5 brings them to 42 together.
    look::addPlate(*this, Bounds::around({0, lipHeight}, size), buttonRadius, shade, 2.4);
    face_ = emplace<Group>();
    look::addGlossyPlate(*face_, Bounds::around({}, size), buttonRadius, color, 2.4);
    look::addCaption(*face_, label, 19, {width - 18, size.height - 6})->y = -0.5;

    addEventListener<TouchEvent>(*this, [this](const TouchEvent& touch) {
        track(touch);
        return true;
    });
}

void DialogButton::track(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) {
        finger_ = touch.id;
        // The focus keeps this finger's touches coming here after it slides off.
        stage().setFocus(this, touch.id);
    }
    if (finger_ != touch.id) return;

    const bool isInside = contentBounds().contains(touch.position());
    face_->y = isInside && !touch.isOver() ? lipHeight : 0;
    if (touch.isOver()) finger_.reset();
    // A cancelled touch only lifts the face. The callback comes last because it may remove the
    // button.
    if (isInside && touch.phase == TouchPhase::ended) onRelease_();
}

}  // namespace engine
