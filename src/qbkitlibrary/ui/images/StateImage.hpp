#pragma once

#include <map>
#include <vector>

#include "engine/display/Image.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"
#include "qbkitlibrary/ui/style/StateId.hpp"

namespace qb {

struct StateImageParams {
    SheetReference sheet;
    std::vector<std::pair<StateId, FrameName>> states;
    std::optional<StateId> initialState;  ///< Without it the first state's frame shows.
};

/// An image that shows one frame for each of its states.
class StateImage : public Image {
public:
    explicit StateImage(const StateImageParams& params);

    /// Shows the frame of one of its states.
    void setImageState(const StateId& state);
    /// The state that was set last.
    const std::optional<StateId>& imageState() const { return imageState_; }

private:
    std::map<StateId, int> frames_;
    std::optional<StateId> imageState_;
};

namespace QBStyle {

inline Ref<StateImage> newStateImage(const StateImageParams& params) { return make<StateImage>(params); }

}  // namespace QBStyle
}  // namespace qb
