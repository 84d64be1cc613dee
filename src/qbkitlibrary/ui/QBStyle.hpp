#pragma once

// The factories that build display objects from the styles of a style sheet. Each puts its object on top of the stage.
// This header brings them all; a file that needs few includes theirs.

#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"
#include "qbkitlibrary/ui/grid/QBParallax.hpp"
#include "qbkitlibrary/ui/images/Backgrounds.hpp"
#include "qbkitlibrary/ui/images/Border.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/images/StateImage.hpp"
#include "qbkitlibrary/ui/images/TiledImage.hpp"
#include "qbkitlibrary/ui/lists/StyleLists.hpp"
#include "qbkitlibrary/ui/panels/LevelBar.hpp"
#include "qbkitlibrary/ui/panels/PageMarker.hpp"
#include "qbkitlibrary/ui/panels/Panels.hpp"
#include "qbkitlibrary/ui/style/StyleSheet.hpp"
#include "qbkitlibrary/ui/text/LineSpacedText.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"
