#pragma once

#include <map>
#include <memory>

#include "engine/base/Json.hpp"
#include "qbkitlibrary/core/Signal.hpp"
#include "qbkitlibrary/core/tables/QBTableProxy.hpp"
#include "qbkitlibrary/storage/ProvisionalEdits.hpp"

namespace qb {

inline constexpr const char* kDefaultAsyncDataFile = "qbasyncdata.json";

/// What a store's notifications carry. The references last for the notification.
struct DataChange {
    const engine::Json& value;  ///< Null when absent.
    const std::string& key;
};

struct QBAsyncDataConfig {
    std::string filename = kDefaultAsyncDataFile;
    /// The path under which each key is announced; an empty one stands for the key itself.
    std::map<std::string, SignalPath> dataNotifications{};
    SignalPath notificationsPrefix{};
    /// Whether absent values are announced too.
    bool shouldNotifyNils = true;
    /// Whether only the keys of `dataNotifications` are announced.
    bool staticFields = false;
};

/// Named values that announce their changes as a `Signal<DataChange>`. The owner decides when to restore and save them.
///
/// Before its first restore, after a hibernation, and while a lock or an I/O error keeps the saved values from being
/// read, the store is provisional: it never saves its values alone, and the changes made to it are made again on the
/// saved values once those are read. A save reads them first, and then saves the whole; after a blocked read it tries
/// that only now and then, and saves nothing until the read succeeds. A restore always reads them.
class QBAsyncData {
public:
    explicit QBAsyncData(QBAsyncDataConfig config = {});

    /// What is saved in the file, without any store: an empty object when nothing is.
    static engine::Json peekDataFile(const std::string& filename = kDefaultAsyncDataFile);
    /// The saved value of one key, or null.
    static engine::Json peekDataFile(const std::string& key, const std::string& filename);

    const QBAsyncDataConfig& config() const { return config_; }
    /// The signal to listen to for one path: the prefix followed by it.
    Signal<DataChange> signal(const SignalPath& path = {}) const;

    /// A live read-only view of the values, which goes on showing the old ones after a clear.
    QBTableProxy getLocalData() const;
    /// The key's value, or null.
    engine::Json getLocalData(const std::string& key) const;
    /// Stores and announces the value, unless it equals a present one that is not a table. Null removes the key.
    void writeLocalData(const std::string& key, const engine::Json& value);
    /// Forgets every value and announces the known keys.
    void clearLocalData();
    /// Whether the saved values have yet to be read.
    bool isProvisional() const { return unread_.isProvisional(); }

    /// Announces the key's current value.
    void sendDataNotification(const std::string& key);
    /// Announces every key that has a path.
    void notifyAllCurrentData();
    /// Sends any signal under the prefix.
    void notifyWithPrefix(const SignalPath& path, const engine::Json& data, const std::string& key = {}) const;

    /// Saves every value, with the saved ones first read when they have not been, unless those still cannot be read or
    /// a restore is still putting them back, and says whether they are now on the disk.
    bool overwriteSavedData();
    /// Clears, then writes each saved value.
    void restoreLocalData();
    /// Saves, then clears; what could not be saved comes back at the next restore.
    void hibernateData();
    /// Writes, then saves.
    void writeLocalDataAndSave(const std::string& key, const engine::Json& value);
    /// Clears, then saves.
    void clearLocalDataAndSave();

private:
    /// Replaces the values by the saved ones with the changes kept while unread, and announces what differs.
    void catchUp();
    /// Forgets every value, as an unload that is no change to be saved.
    void unload();

    QBAsyncDataConfig config_;
    std::shared_ptr<engine::Json> data_;
    ProvisionalEdits<engine::Json> unread_;
    bool isRestoring_ = false;  ///< A restore is putting the saved values back one by one.
};

}  // namespace qb
