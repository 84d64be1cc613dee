/*
 * Looks up the frames of all states once, at construction, so that a change of state only has to
 * search the map.
 */
#include "qbkitlibrary/ui/images/StateImage.hpp"

namespace qb {

// Frame 1 is a placeholder, as names can be looked up only once the sheet is loaded.
StateImage::StateImage(const StateImageParams& params) : Image(params.sheet.load(), 1) {
    expect(!params.states.empty(), "ERROR : QBStyle : newStateImage - no states given");
    for (const auto& [state, name] : params.states) {
        const auto frame = findFrame(sheet()->data(), name);
        expect(frame, "ERROR : QBStyle : newStateImage - cant find image {}", toText(name));
        frames_[state] = *frame;
    }
    // Shows the first state's frame without setting it: imageState() stays empty until
    // setImageState succeeds.
    showFrame(frames_[params.states.front().first]);
    if (params.initialState) setImageState(*params.initialState);
}

void StateImage::setImageState(const StateId& state) {
    const auto found = frames_.find(state);
    expect(found != frames_.end(), "ERROR : QBStyle : setImageState - the image has no such state");
    showFrame(found->second);
    imageState_ = state;
}

}  // namespace qb
