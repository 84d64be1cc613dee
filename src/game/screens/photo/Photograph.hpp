#pragma once

#include <optional>

#include "engine/files/FileRef.hpp"
#include "game/config/Constants.hpp"

namespace mellotop {

/// Saves a picture of a group, before the photo's backdrop and behind its watermark, in place of the last picture.
/// The group is left as it was, but for what it changes itself as a `PhotoSubject`. Gives nothing if that fails.
std::optional<FileRef> takePhotograph(Group& subject);

}  // namespace mellotop
