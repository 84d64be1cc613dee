#include "qbkitlibrary/ui/style/StyleSheet.hpp"

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb {

DefaultStyleSheet::DefaultStyleSheet() : screen_(qb::screen()) {
    // The factories read localised sheets and report through analytics, which from now on sends module failures as
    // error hits.
    loadLibraryModule<QBI18n>("QBI18n");
    loadLibraryModule<QBTableToDisk>("QBTableToDisk");
    loadLibraryModule<QBAnalytics>("QBAnalytics");
}

void DefaultStyleSheet::configure(const StyleSheetRef& sheet) {
    expect(sheet, "ERROR : QBStyle : configureDefaultStyleSheet - expected a table or a path, got nil instead");
    configured_ = QBStyle::getStyleSheet(sheet, "configureDefaultStyleSheet");
}

const StyleSheet* DefaultStyleSheet::get() const { return configured_ ? configured_ : findModule<StyleSheet>(); }

const ScreenGeometry& QBStyle::screenAtLoad() { return require<DefaultStyleSheet>().screen(); }

}  // namespace qb
