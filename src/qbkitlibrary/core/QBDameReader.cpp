#include "qbkitlibrary/core/QBDameReader.hpp"

#include <map>

#include "qbkitlibrary/core/modules/QBRequire.hpp"

namespace qb {

std::shared_ptr<LevelData> QBDameReader::readFile(const std::string& modulePath) {
    auto level = require<QBRequire>().load<LevelData>(modulePath);
    expect(level != nullptr, "ERROR : QBDameReader : readFile - no level under '{}'", modulePath);

    std::map<int, LevelData::Item*> itemsById;
    for (auto& layer : level->layers) {
        for (auto& item : layer.items) {
            // The level is shared, and an earlier reader may have linked it already.
            item.linksTo.clear();
            item.linksFrom.clear();
            if (item.linkId) itemsById[*item.linkId] = &item;
        }
    }

    for (const auto& [from, to] : level->links) {
        expect(itemsById.contains(from) && itemsById.contains(to),
               "ERROR : QBDameReader : readFile - the link from {} to {} names a missing item", from, to);
        itemsById[from]->linksTo.push_back(itemsById[to]);
        itemsById[to]->linksFrom.push_back(itemsById[from]);
    }
    return level;
}

}  // namespace qb
