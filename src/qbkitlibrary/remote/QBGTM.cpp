/*
 * Puts the tag manager behind calls that tolerate its absence. The constructor picks the container
 * id for the current store and starts the plug-in with it; the result becomes `hasLoaded_`. The
 * getters don't look at that flag, so a caller to whom it matters must check `hasLoaded` first.
 * Tables are decoded here and shared through weak pointers.
 */
#include "qbkitlibrary/remote/QBGTM.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/natives/NativePlugin.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {

QBGTM::QBGTM() : plugin_(takePlugin<TagsManagerPlugin>(TagsManagerPlugin::name)) {
    if (!plugin_) return;
    const auto& config = require<QBTagsManagerConfig>();
    const std::map<std::string, std::string> ids{
        {"appleId", config.appleId}, {"googleId", config.googleId}, {"amazonId", config.amazonId}};
    const auto* id = require<QBConfigSelectorByStore>().indexTable(ids, QBConfigSelectorByStore::defaultMappings.gtm);
    if (id && !id->empty()) {
        hasLoaded_ = plugin_->init(*id);
    } else if (!config.fileList.empty()) {
        sendErrorHit(fmt::format("Missing GTM id for store '{}'.", currentStoreName()));
    }
}

std::optional<std::string> QBGTM::getString(const std::string& key) const {
    return plugin_ ? plugin_->getString(key) : std::nullopt;
}

std::optional<double> QBGTM::getNumber(const std::string& key) const {
    return plugin_ ? plugin_->getNumber(key) : std::nullopt;
}

std::optional<bool> QBGTM::getBoolean(const std::string& key) const {
    return plugin_ ? plugin_->getBoolean(key) : std::nullopt;
}

std::shared_ptr<const Json> QBGTM::getTable(const std::string& key) {
    // An unknown key gets an empty entry here, whose `lock` gives null. As long as someone holds
    // the table, the plug-in is not asked again, so a changed value shows only after the last
    // holder has let go.
    if (auto held = tables_[key].lock()) return held;
    const auto text = plugin_ ? plugin_->getTable(key) : std::nullopt;
    if (!text) return nullptr;
    auto table = std::make_shared<const Json>(decodeJson(*text));
    // Arrays pass as tables too, not just objects.
    if (!table->is_structured()) {
        sendErrorHit(fmt::format("QBTagsManager: GTM table '{}' is not a JSON table.", key));
        return nullptr;
    }
    tables_[key] = table;
    return table;
}

void QBGTM::pushString(const std::string& key, const std::string& value) const {
    if (plugin_) plugin_->pushString(key, value);
}

void QBGTM::pushNumber(const std::string& key, double value) const {
    if (plugin_) plugin_->pushNumber(key, value);
}

void QBGTM::pushBoolean(const std::string& key, bool value) const {
    if (plugin_) plugin_->pushBoolean(key, value);
}

}  // namespace qb
