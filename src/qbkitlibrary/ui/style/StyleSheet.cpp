#include "qbkitlibrary/ui/style/StyleSheet.hpp"

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb {

FactoryDefaultSheet::FactoryDefaultSheet() {
    // The factories read localised sheets and report through analytics, which from now on sends module failures as
    // error hits.
    loadLibraryModule<QBI18n>("QBI18n");
    loadLibraryModule<QBTableToDisk>("QBTableToDisk");
    loadLibraryModule<QBAnalytics>("QBAnalytics");
}

void FactoryDefaultSheet::configure(const StyleSheetRef& sheet) {
    expect(sheet, "ERROR : QBStyle : configureDefaultStyleSheet - expected a table or a path, got nil instead");
    configured_ = QBStyle::getStyleSheet(sheet, "configureDefaultStyleSheet");
}

const StyleSheet* FactoryDefaultSheet::get() const { return configured_ ? configured_ : findModule<StyleSheet>(); }

}  // namespace qb
