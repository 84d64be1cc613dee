#pragma once

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/buttons/ButtonStyle.hpp"
#include "qbkitlibrary/ui/grid/ParallaxStyle.hpp"
#include "qbkitlibrary/ui/images/BackgroundStyles.hpp"
#include "qbkitlibrary/ui/lists/ListStyles.hpp"
#include "qbkitlibrary/ui/panels/PanelStyles.hpp"
#include "qbkitlibrary/ui/text/TextStyle.hpp"

namespace qb {

/// The named looks of a program, one section for each kind of object. The game hands in its own, which may add
/// sections, with `provide<StyleSheet, Own>()`. Pictures are only named here: they are looked up when they are used.
struct StyleSheet {
    StyleSection<TextStyle> text;
    StyleSection<BackgroundStyle> background;
    StyleSection<GradientStyle> gradient;
    StyleSection<ParallaxStyle> parallax;
    StyleSection<BorderStyle> border;
    StyleSection<ButtonStyle> buttons;
    StyleSection<HeaderStyle> header;
    StyleSection<ScrollViewStyle> scrollView;
    StyleSection<BoxStyle> box;
    StyleSection<HolderStyle> holder;
    StyleSection<LevelBarStyle> levelBar;
    StyleSection<TableViewStyle> tableView;
    StyleSection<PageMarkerStyle> pageMarker;
    StyleSection<Ref<const CellStyle>> cell;
};

/// The sheet of the factory calls that name none. Each style factory keeps one.
class FactoryDefaultSheet {
public:
    /// Loads the modules that the factories stand on: localisation, the table store and analytics.
    FactoryDefaultSheet();

    /// Makes the sheet itself, or the one under the module path, the default in place of any earlier one. A sheet
    /// given as such must outlive its use as the default.
    void configure(const StyleSheetRef& sheet);
    /// A sheet that lives only for the call would be gone before the first use.
    void configure(const StyleSheet&&) = delete;
    /// The configured sheet, else the one that the game has provided, else null.
    const StyleSheet* get() const;

private:
    const StyleSheet* configured_ = nullptr;
};

/// The module of the current factories. Their defaults keep to the screen as it was when it loaded:
/// `screenAtLoad<DefaultStyleSheet>()`.
class DefaultStyleSheet : public FactoryDefaultSheet {
public:
    DefaultStyleSheet() { screenAtLoad<DefaultStyleSheet>(); }
};

namespace QBStyle {

/// Makes the sheet itself, or the one under the module path, the default of the factories.
inline void configureDefaultStyleSheet(const StyleSheetRef& sheet) { require<DefaultStyleSheet>().configure(sheet); }
/// The default is kept beyond the call, so it cannot be a sheet that lives only for the call.
void configureDefaultStyleSheet(const StyleSheet&&) = delete;
inline const StyleSheet* defaultStyleSheet() { return require<DefaultStyleSheet>().get(); }

}  // namespace QBStyle
}  // namespace qb
