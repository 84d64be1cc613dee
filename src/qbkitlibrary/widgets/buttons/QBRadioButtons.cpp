/*
 * Builds each button with two states, one for each look, and reads the selection back from those
 * states instead of storing it. A tap runs the release handler of the look that shows, which
 * `runBeforeRelease` has wrapped to call `selectButton` or `deselectButton` first.
 */
#include "qbkitlibrary/widgets/buttons/QBRadioButtons.hpp"

#include <algorithm>

namespace qb {
namespace {

constexpr int selectedLook = 1;
constexpr int unselectedLook = 2;

void runBeforeRelease(ButtonParams& look, std::function<void()> first) {
    // The look's own handler is copied into the new one before the assignment replaces it.
    look.onRelease = [first = std::move(first), own = look.onRelease](const ButtonEvent& event) {
        first();
        own(event);
    };
}

}  // namespace

QBRadioButtons::QBRadioButtons(const RadioButtonsParams& params)
    : onSelectButton(params.onSelectButton), onDeselectButton(params.onDeselectButton) {
    int index = 0;
    for (const RadioLooks& looks : params.buttonsParams) addButton(looks, ++index, params);
}

void QBRadioButtons::selectButton(int index) {
    // Looked up first, so that a wrong index is caught before any button is deselected.
    StateButton& button = buttonAt(index);
    // This includes the button itself: selecting one that is already selected calls both handlers
    // for it.
    deselectAllButtons();
    button.setState(selectedLook);
    onSelectButton(button, index);
}

void QBRadioButtons::deselectButton(int index, bool force) {
    if (!isSelected(index) || (!force && selectedButtonsCount() < 2)) return;
    buttonAt(index).setState(unselectedLook);
    onDeselectButton(buttonAt(index), index);
}

void QBRadioButtons::deselectAllButtons() {
    // Without force, the last selected button would stay selected.
    for (int index = 1; index <= std::ssize(buttons_); ++index) deselectButton(index, true);
}

int QBRadioButtons::selectedButtonsCount() const {
    return static_cast<int>(std::ranges::count(buttons_, selectedLook, &StateButton::currentStateIndex));
}

bool QBRadioButtons::isSelected(int index) const { return buttonAt(index).currentStateIndex() == selectedLook; }

// With an offset of 100, button 3 lies at x = 200. An `initialIndex` that fits no button leaves
// them all unselected.
void QBRadioButtons::addButton(RadioLooks looks, int index, const RadioButtonsParams& params) {
    runBeforeRelease(looks.selected, [this, index] { deselectButton(index); });
    runBeforeRelease(looks.unselected, [this, index] { selectButton(index); });
    buttons_.push_back(add(QBStyle::newStateButton({
        .states = {looks.selected, looks.unselected},
        .initialState = index == params.initialIndex ? selectedLook : unselectedLook,
        .x = (index - 1) * params.buttonOffset.x,
        .y = (index - 1) * params.buttonOffset.y,
    })));
}

StateButton& QBRadioButtons::buttonAt(int index) const {
    expect(index >= 1 && index <= std::ssize(buttons_), "ERROR : QBRadioButtons - there is no button {}", index);
    return *buttons_[static_cast<std::size_t>(index - 1)];
}

int QBRadioButtons::indexOf(const StateButton& button) const {
    // A button that is not in the row gives one more than the count, such as 4 for a row of 3,
    // which `buttonAt` rejects.
    return static_cast<int>(std::ranges::find(buttons_, &button, &Ref<StateButton>::get) - buttons_.begin()) + 1;
}

}  // namespace qb
