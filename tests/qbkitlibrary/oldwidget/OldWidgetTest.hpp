/*
 * Gives the old widget tests one shared library object and a way to switch its theme, which must
 * happen before the themed widget is made.
 */
#pragma once

#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/old/widget/WidgetV1.hpp"
#include "support/engine/Pixels.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb::old::widget {

using testing::ElementsAre;
using testing::IsEmpty;

class OldWidgetTest : public LibraryTest {
protected:
    WidgetV1& widgets() { return require<WidgetV1>(); }

    void useTheme(const Theme& theme) {
        // The loader keeps its own copy, so callers may pass a temporary.
        require<QBRequire>().define("theme", [theme](const std::string&) { return std::make_shared<Theme>(theme); });
        widgets().setTheme("theme");
    }
};

}  // namespace qb::old::widget
