/*
 * Keeps header objects for just the categories that a stretch of the list touches. Each call works
 * out the range of indices in view, carries over the objects already shown, builds the ones that
 * are new and removes the rest.
 */
#include "qbkitlibrary/widgets/list/LegacyListHeaders.hpp"

#include <algorithm>

#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace qb {

void LegacyListHeaders::moveCat(double viewTop, double viewBottom) {
    // Counts the headers whose top is at or above `y`. The binary search relies on ascending
    // `yInit`.
    const auto countAbove = [this](double y) {
        return static_cast<std::size_t>(std::ranges::upper_bound(headers_, y, {}, &LegacyListEntry::yInit) -
                                        headers_.begin());
    };
    auto leaving = std::exchange(shown_, {});
    const std::size_t end = countAbove(viewBottom);
    // The range starts with the last header at or above the top edge, whose category fills it.
    // With headers at 0, 144 and 288, a view from 150 to 300 shows indices 1 and 2.
    for (std::size_t index = std::max<std::size_t>(countAbove(viewTop), 1) - 1; index < end; ++index) {
        const auto kept = leaving.extract(index);
        const auto& header = shown_[index] = kept ? kept.mapped() : addHeader(headers_[index]);
        // With the next header at 144 and the view's top at 130, this one sits at 120 rather than
        // 130, so the two never overlap.
        header->y = std::max(headers_[index].yInit, viewTop);
        if (index + 1 < headers_.size()) header->y = std::min(header->y, headers_[index + 1].yInit - headerSize);
    }
    for (const auto& [index, header] : leaving) header->removeSelf();
}

Ref<Group> LegacyListHeaders::addHeader(const LegacyListEntry& entry) {
    auto header = emplace<Group>();
    header->emplace<Rect>(Bounds{0, 0, screen().screenWidth, headerSize})->setFillColor(Color::gray(0.35));
    // A header is no higher than the place of a row's text, so its own text is centred in it.
    if (const auto content = look_.newContent(entry, headerSize / 2)) header->insert(content);
    return header;
}

}  // namespace qb
