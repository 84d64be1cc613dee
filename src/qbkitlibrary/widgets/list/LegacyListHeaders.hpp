#pragma once

#include <map>
#include <vector>

#include "qbkitlibrary/widgets/list/LegacyListItem.hpp"

namespace qb {

/// The category headers of a list, of which only those in view exist. One stays at the top edge until the next
/// pushes it out.
class LegacyListHeaders : public Group {
public:
    static constexpr double headerSize = 24;

    /// The entries are the headers alone, in order.
    LegacyListHeaders(std::vector<LegacyListEntry> headers, LegacyRowParams look)
        : headers_(std::move(headers)), look_(std::move(look)) {}

    /// Shows the headers for a view of that stretch of the rows.
    void moveCat(double viewTop, double viewBottom);

private:
    Ref<Group> addHeader(const LegacyListEntry& entry);

    std::vector<LegacyListEntry> headers_;
    LegacyRowParams look_;
    std::map<std::size_t, Ref<Group>> shown_;
};

}  // namespace qb
