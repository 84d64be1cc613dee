#pragma once

#include <string>

#include "engine/base/Json.hpp"

namespace qb {

/// Where the texts come from.
class QBI18nBackend {
public:
    virtual ~QBI18nBackend() = default;

    /// The locale's text table in that resource folder; an empty object when there is none.
    virtual engine::Json getLocaleData(const std::string& folder, const std::string& locale) = 0;
};

/// Reads the "Strings.json" in the locale's folder.
class QBI18nJsonBackend : public QBI18nBackend {
public:
    engine::Json getLocaleData(const std::string& folder, const std::string& locale) override;
};

}  // namespace qb
