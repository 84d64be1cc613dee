#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Builds the item of an index, counted from 1. The function may take the section as a second argument.
class ItemCallback {
public:
    ItemCallback() = default;
    template <std::invocable<int, int> Build>
    ItemCallback(Build build) : build_(std::move(build)) {}
    template <std::invocable<int> Build>
    ItemCallback(Build build) : build_([build](int index, int) { return build(index); }) {}

    Ref<DisplayObject> operator()(int index, int section) const { return build_(index, section); }
    explicit operator bool() const { return static_cast<bool>(build_); }

private:
    std::function<Ref<DisplayObject>(int, int)> build_;
};

struct ScrollListParams {
    int numItems = 0;  ///< With sections, the number of sections.
    ItemCallback itemCallback;
    double centerX = 0;  ///< Where the focused item is centred, in the list's coordinates.
    double centerY = 0;
    int initialFocus = 1;
    bool disableFocus = false;  ///< The list glides freely between its borders and does not snap to items.
    bool disableLazy = false;   ///< Builds every item at once.
    std::string scrollMaskFile;
    double xOffset = 0;  ///< The gap between items.
    double yOffset = 0;
    /// What the list's ends may not pass, in content coordinates.
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;
    /// The two give a list with `disableLazy` its sections.
    std::function<Ref<DisplayObject>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
};

/// Dispatched to an item of a scroll list, the first one while the list is still being built.
struct FocusEvent {
    enum class Phase { lost, got };

    Phase phase = Phase::got;
    DisplayObject* target = nullptr;
    int index = 0;
    int section = 1;
};

}  // namespace qb
