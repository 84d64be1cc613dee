#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

enum class Store { apple, google, amazon, microsoft };

/// The keys under which a configuration table holds each store's value; an empty one stands for the store's name.
struct StoreNameMapping {
    std::string_view apple;
    std::string_view google;
    std::string_view amazon;
    std::string_view microsoft;
};

/// The store's name: "apple", "google", "amazon" or "microsoft".
std::string_view storeName(Store store);

/// The current store's name, for messages; "nil" when the build targets none.
std::string_view currentStoreName();

/// Finds the one store that a build targets, and picks its values out of per-store tables.
class QBConfigSelectorByStore {
public:
    struct DefaultMappings {
        StoreNameMapping ads;
        StoreNameMapping analytics;
        StoreNameMapping gtm;
    };

    static constexpr DefaultMappings defaultMappings{
        .ads = {"urliOS", "urlAndroid", "urlAmazon", "urlMicrosoft"},
        .analytics = {"iOS", "android", "amazon", "microsoft"},
        .gtm = {"appleId", "googleId", "amazonId", ""},
    };

    QBConfigSelectorByStore();

    /// The last flagged store, in the order of `Store`.
    std::optional<Store> getCurrentStore() const { return currentStore_; }
    /// Whether more than one store was flagged.
    bool getMultipleStoresDetected() const { return multipleStoresDetected_; }

    /// The current store's key under the mapping.
    std::optional<std::string> currentKey(const StoreNameMapping& mapping = {}) const;

    /// The current store's value in a map or JSON object; null when there is no store or no such value.
    template <class Table>
    auto indexTable(const Table& tableToIndex, const StoreNameMapping& mapping = {}) const {
        const auto key = currentKey(mapping);
        return key && tableToIndex.contains(*key) ? &tableToIndex.at(*key) : nullptr;
    }

private:
    std::optional<Store> currentStore_;
    bool multipleStoresDetected_ = false;
};

}  // namespace qb
