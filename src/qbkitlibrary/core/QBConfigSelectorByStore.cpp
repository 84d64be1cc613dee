#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"

#include <array>

#include "engine/Runtime.hpp"
#include "qbkitlibrary/core/Config.hpp"

namespace qb {
namespace {

struct StoreRow {
    Store store;
    std::string_view name;
    bool QBStore::*flag;
    std::string_view StoreNameMapping::*key;
};

constexpr std::array<StoreRow, 4> kStoreRows{{
    {Store::apple, "apple", &QBStore::apple, &StoreNameMapping::apple},
    {Store::google, "google", &QBStore::google, &StoreNameMapping::google},
    {Store::amazon, "amazon", &QBStore::amazon, &StoreNameMapping::amazon},
    {Store::microsoft, "microsoft", &QBStore::microsoft, &StoreNameMapping::microsoft},
}};

const StoreRow& rowOf(Store store) { return kStoreRows.at(static_cast<std::size_t>(store)); }

}  // namespace

std::string_view storeName(Store store) { return rowOf(store).name; }

std::string_view currentStoreName() {
    const auto store = engine::require<QBConfigSelectorByStore>().getCurrentStore();
    return store ? storeName(*store) : "nil";
}

QBConfigSelectorByStore::QBConfigSelectorByStore() {
    for (const StoreRow& row : kStoreRows) {
        if (!(storeFlags().*row.flag)) continue;
        multipleStoresDetected_ = currentStore_.has_value();
        currentStore_ = row.store;
    }
}

std::optional<std::string> QBConfigSelectorByStore::currentKey(const StoreNameMapping& mapping) const {
    if (!currentStore_) return std::nullopt;
    const StoreRow& row = rowOf(*currentStore_);
    return std::string((mapping.*row.key).empty() ? row.name : mapping.*row.key);
}

}  // namespace qb
