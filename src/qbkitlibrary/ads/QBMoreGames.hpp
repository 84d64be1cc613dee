#pragma once

#include <optional>
#include <string>

#include "qbkitlibrary/ads/AdConstants.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

class QBContentWebview;

/// Shows the maker's other games: on a network's own page if the ads list names one, else on the maker's web page.
class QBMoreGames : public Owner {
public:
    QBMoreGames();

    /// Opens the page; `url` takes the place of the configured address. On Windows Phone the native side opens its own,
    /// and this gives its answer; elsewhere null.
    Json open(const std::optional<std::string>& url = {});

private:
    void openWebPage(std::string address);

    std::string configuredUrl_;
    Ref<QBContentWebview> currentPage_;
};

inline QBMoreGames& moreGames() { return require<QBMoreGames>(); }

}  // namespace qb
