#pragma once

#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"
#include "qbkitlibrary/widgets/base/PresetPoint.hpp"

namespace qb {

/// Hears a button and its position, from 1.
using RadioHandler = Handler<StateButton&, int>;

/// The two looks of one button. Their own `onRelease` runs after the selection has changed.
struct RadioLooks {
    ButtonParams selected;
    ButtonParams unselected;
};

struct RadioButtonsParams {
    std::vector<RadioLooks> buttonsParams;
    PresetPoint<100, 0> buttonOffset;  ///< From one button to the next.
    RadioHandler onSelectButton;
    RadioHandler onDeselectButton;
    int initialIndex = 1;
};

/// A row of buttons of which a tap selects one and deselects the others. Positions count from 1.
class QBRadioButtons : public Group {
public:
    explicit QBRadioButtons(const RadioButtonsParams& params);

    /// Deselects every button, then selects this one.
    void selectButton(int index);
    void selectButton(const StateButton& button) { selectButton(indexOf(button)); }
    /// Deselects a button, unless it is the only selected one and `force` is not set.
    void deselectButton(int index, bool force = false);
    void deselectButton(const StateButton& button, bool force = false) { deselectButton(indexOf(button), force); }
    void deselectAllButtons();

    int selectedButtonsCount() const;
    bool isSelected(int index) const;
    const std::vector<Ref<StateButton>>& buttons() const { return buttons_; }

    RadioHandler onSelectButton;
    RadioHandler onDeselectButton;

private:
    void addButton(RadioLooks looks, int index, const RadioButtonsParams& params);
    StateButton& buttonAt(int index) const;
    int indexOf(const StateButton& button) const;

    std::vector<Ref<StateButton>> buttons_;
};

}  // namespace qb
