#pragma once

#include "game/config/Constants.hpp"
#include "qbkitlibrary/ui/text/LineSpacedText.hpp"

namespace mellotop::UtilsText {

/// A text whose lines lie a fixed distance apart, whatever the font would make of them.
using QBStyle::newLineSpacedText;

}  // namespace mellotop::UtilsText
