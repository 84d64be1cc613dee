#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A level as the level editor exports it: a module of `QBRequire`.
struct LevelData {
    struct Item {
        std::optional<int> linkId;
        /// Whatever else the editor says about the item.
        Json properties;
        /// Filled in by `readFile`, in the order of the level's links.
        std::vector<Item*> linksTo;
        std::vector<Item*> linksFrom;
    };

    struct Layer {
        std::vector<Item> items;
    };

    struct Link {
        int from = 0;
        int to = 0;
    };

    std::vector<Layer> layers;
    std::vector<Link> links;
};

namespace QBDameReader {

/// The level under the module path, shared by all its readers, with its items linked to each other.
std::shared_ptr<LevelData> readFile(const std::string& modulePath);

}  // namespace QBDameReader
}  // namespace qb
