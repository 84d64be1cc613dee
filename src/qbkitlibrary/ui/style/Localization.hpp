#pragma once

#include "qbkitlibrary/ui/buttons/ButtonStyle.hpp"

namespace qb::QBStyle {

/// The reference with the current locale's variant of its sheet or file, where there is one.
ImageReference localized(ImageReference image);
/// The style with the first localised sheet that has both of its frames, where there is one.
ButtonStyle localized(ButtonStyle style);

}  // namespace qb::QBStyle
