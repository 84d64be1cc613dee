#pragma once

#include "engine/display/Image.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"

namespace qb::QBStyle {

/// The size that the reference gives, else its frame's size before trimming, else nothing.
std::optional<Size> getImageSize(const ImageReference& reference);

/// The image of a frame or a file, tinted and turned as the reference says. One that cannot be found is an error.
Ref<Image> newImage(const ImageReference& reference);
/// The same for any reference: a builder's result is handed back as it is, whatever kind of object that is.
Ref<DisplayObject> newPicture(const ImageReference& reference);

/// A picture that covers the screen: a frame at the origin, a file at the screen's centre.
Ref<DisplayObject> newBackgroundImage(const ImageReference& reference);

}  // namespace qb::QBStyle
