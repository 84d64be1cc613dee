#pragma once

#include <string>

#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"

namespace qb {

struct ContentStylesheet;

/// The style sheet of a content: the sheet itself, the module path of one, or nothing for the content's default.
class StylesheetRef {
public:
    StylesheetRef() = default;
    template <std::derived_from<ContentStylesheet> Sheet>
    StylesheetRef(Sheet sheet) : sheet_(std::make_shared<const Sheet>(std::move(sheet))) {}
    StylesheetRef(std::string modulePath) : modulePath_(std::move(modulePath)) {}

    explicit operator bool() const { return sheet_ || !modulePath_.empty(); }

    /// The sheet, in the current locale's variant where it has one; the default when it names none of that kind.
    template <class Sheet>
    Sheet resolve() const {
        if (const auto* sheet = dynamic_cast<const Sheet*>(sheet_.get())) return *sheet;
        if (modulePath_.empty()) return {};
        for (const std::string& path : i18n().localizedModulePaths(modulePath_)) {
            if (const auto sheet = require<QBRequire>().load<Sheet>(path)) return *sheet;
        }
        return {};
    }

private:
    Ref<const ContentStylesheet> sheet_;
    std::string modulePath_;
};

}  // namespace qb
