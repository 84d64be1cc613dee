#pragma once

#include "qbkitlibrary/ui/buttons/ButtonStyle.hpp"
#include "qbkitlibrary/ui/style/StyleRef.hpp"

namespace mellotop {

/// The style sheet's section of buttons.
qb::StyleSection<qb::ButtonStyle> buttonStyles();

}  // namespace mellotop
