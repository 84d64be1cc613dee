#include "qbkitlibrary/ui/style/StyleSheet.hpp"

#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb {

DefaultStyleSheet::DefaultStyleSheet() : screen_(qb::screen()) {}

void DefaultStyleSheet::configure(const StyleSheetRef& sheet) {
    expect(sheet, "ERROR : QBStyle : configureDefaultStyleSheet - expected a table or a path, got nil instead");
    configured_ = QBStyle::getStyleSheet(sheet, "configureDefaultStyleSheet");
}

const StyleSheet* DefaultStyleSheet::get() const { return configured_ ? configured_ : findModule<StyleSheet>(); }

const ScreenGeometry& QBStyle::screenAtLoad() { return require<DefaultStyleSheet>().screen(); }

}  // namespace qb
