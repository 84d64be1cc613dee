#include "qbkitlibrary/storage/QBAsyncData.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

namespace qb {

namespace {

ReadStatus readSaved(const std::string& filename, Json& saved) {
    const ReadStatus status = tableToDisk().readInto({filename}, saved);
    if (!saved.is_object()) {
        if (!saved.is_null()) sendErrorHit(fmt::format("QBAsyncData: File '{}' is not a JSON object.", filename));
        saved = Json::object();
    }
    return status;
}

/// Holds a flag up while it lives.
struct RaisedFlag {
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

QBAsyncData::QBAsyncData(QBAsyncDataConfig config)
    : config_(std::move(config)), data_(std::make_shared<Json>(Json::value_t::object)) {
    for (auto& [key, path] : config_.dataNotifications) {
        if (path.empty()) path.push_back(key);
    }
}

Json QBAsyncData::peekDataFile(const std::string& filename) {
    Json saved;
    readSaved(filename, saved);
    return saved;
}

Json QBAsyncData::peekDataFile(const std::string& key, const std::string& filename) {
    return peekDataFile(filename).value(key, Json());
}

Signal<DataChange> QBAsyncData::signal(const SignalPath& path) const {
    SignalPath whole = config_.notificationsPrefix;
    whole.insert(whole.end(), path.begin(), path.end());
    return Signal<DataChange>::at(whole);
}

QBTableProxy QBAsyncData::getLocalData() const { return QBTableProxy::newReadOnly(data_); }

Json QBAsyncData::getLocalData(const std::string& key) const { return data_->value(key, Json()); }

void QBAsyncData::writeLocalData(const std::string& key, const Json& value) {
    if (!value.is_structured() && getLocalData(key) == value) return;
    unread_.edit(*data_, [key, value](Json& values) {
        if (value.is_null()) {
            values.erase(key);
        } else {
            values[key] = value;
        }
    });
    sendDataNotification(key);
}

void QBAsyncData::clearLocalData() {
    // A new table, so that a view taken before goes on showing the old values; while the saved values are unread, the
    // clear is kept as a change to be made on them.
    data_ = std::make_shared<Json>(Json::value_t::object);
    unread_.edit(*data_, [](Json& values) { values = Json::object(); });
    notifyAllCurrentData();
}

void QBAsyncData::unload() {
    data_ = std::make_shared<Json>(Json::value_t::object);
    notifyAllCurrentData();
}

void QBAsyncData::sendDataNotification(const std::string& key) {
    if (!config_.staticFields) config_.dataNotifications.try_emplace(key, SignalPath{key});
    const auto path = config_.dataNotifications.find(key);
    if (path == config_.dataNotifications.end()) return;
    const Json value = getLocalData(key);
    if (config_.shouldNotifyNils || !value.is_null()) notifyWithPrefix(path->second, value, key);
}

void QBAsyncData::notifyAllCurrentData() {
    // A listener may make further keys known.
    const auto known = config_.dataNotifications;
    for (const auto& [key, path] : known) sendDataNotification(key);
}

void QBAsyncData::notifyWithPrefix(const SignalPath& path, const Json& data, const std::string& key) const {
    notifications().notify(signal(path), {data, key});
}

bool QBAsyncData::overwriteSavedData() {
    // Until a restore has put every value back, the values in memory are only part of the stored ones.
    if (isRestoring_) return false;
    // A store that has not been restored holds only its changes: they are saved with the values read beside them.
    if (unread_.isDueForRead()) catchUp();
    if (isProvisional()) {
        sendErrorHit(fmt::format("QBAsyncData: Not saving '{}' while it cannot be read.", config_.filename));
        return false;
    }
    return tableToDisk().write(*data_, {config_.filename});
}

void QBAsyncData::restoreLocalData() {
    // Read before clearing, and save nothing until every value is back: a listener that saves on hearing of the
    // absent values, or of the first values, would otherwise write part of the table over the file.
    Json saved;
    unread_.afterRead(readSaved(config_.filename, saved), saved);
    const RaisedFlag restoring(isRestoring_);
    unload();
    // What was read is no change of the owner's: were it kept as one while the read was blocked, a stale copy would
    // later be laid over the stored table.
    for (const auto& [key, value] : saved.items()) {
        if (value.is_null()) continue;
        (*data_)[key] = value;
        sendDataNotification(key);
    }
}

void QBAsyncData::catchUp() {
    Json saved;
    unread_.afterRead(readSaved(config_.filename, saved), saved);
    if (isProvisional()) return;
    // All at once, so that a listener that saves saves every value.
    const Json previous = std::exchange(*data_, saved);
    for (const auto& [key, value] : previous.items()) {
        if (!saved.contains(key)) sendDataNotification(key);
    }
    for (const auto& [key, value] : saved.items()) {
        if (value.is_structured() || previous.value(key, Json()) != value) sendDataNotification(key);
    }
}

void QBAsyncData::hibernateData() {
    const bool isSaved = overwriteSavedData();
    // The values of a store that was read are the whole table; were they not saved, they are kept whole for the next
    // restore. A store that could not be read keeps its changes already, and those made from now on are kept too.
    const bool holdsTheWhole = !isProvisional() && !isRestoring_;
    unread_.afterUnload();
    if (!isSaved && holdsTheWhole) unread_.edit(*data_, [values = *data_](Json& stored) { stored = values; });
    unload();
}

void QBAsyncData::writeLocalDataAndSave(const std::string& key, const Json& value) {
    writeLocalData(key, value);
    overwriteSavedData();
}

void QBAsyncData::clearLocalDataAndSave() {
    clearLocalData();
    overwriteSavedData();
}

}  // namespace qb
