#include "qbkitlibrary/storage/StoredTable.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/Guard.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/UnsavedNotice.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "qbkitlibrary/storage/tables/StoreFailure.hpp"

namespace qb {

namespace {

// Waiting for a lock stalls the frame, so a table that could not be read is tried again only now and then.
constexpr std::chrono::seconds readRetryInterval{3};

}  // namespace

StoredTable::StoredTable(std::string fileName)
    : fileName_(std::move(fileName)), table_(std::make_unique<Json>(Json::value_t::object)) {
    load();
    engine::runtime().addEventListener<engine::SystemEvent>(*this, [this](const engine::SystemEvent& event) {
        using enum engine::SystemEvent::Type;
        // The last chances to save are worth a wait.
        if (isProvisional() && (event.type == applicationSuspend || event.type == applicationExit)) load();
        if (event.type == applicationSuspend) save();
        if (event.type == applicationExit && !save() && isUnsaved()) tellUnsaved(whyUnsaved_);
    });
}

StoredTable::~StoredTable() = default;

const Json& StoredTable::get() {
    if (isDueForRead()) load();
    return *table_;
}

void StoredTable::edit(Edit change, Save when) {
    change(*table_);
    isUnsaved_ = true;
    if (isProvisional()) provisionalEdits_.push_back(std::move(change));
    if (when == Save::now) save();
}

bool StoredTable::save() {
    // A disk that is full now may have room in a while; until then the changes wait in memory.
    constexpr std::chrono::seconds retryInterval{10};
    const bool isSaved = write();
    isUnsaved_ = isUnsaved_ && !isSaved;
    if (!isUnsaved_) {
        retry_.cancel();
    } else if (!retry_) {
        retry_ = require<QBPausableTimer>().newTimer(*this, retryInterval, [this] { save(); }, engine::Timer::forever,
                                                     {.isListed = true});
    }
    return isSaved;
}

bool StoredTable::write() {
    if (isDueForRead()) load();
    // Its reason to stay unsaved is then the read's.
    if (isProvisional()) {
        sendErrorHit(fmt::format("StoredTable: Not saving '{}' while it cannot be read.", fileName_));
        return false;
    }
    takeStoreFailure();
    const bool isWritten = tableToDisk().write(*table_, {fileName_});
    whyUnsaved_ = isWritten ? std::nullopt : takeStoreFailure();
    return isWritten;
}

bool StoredTable::isDueForRead() const { return blockedAt_ && engine::now() - *blockedAt_ >= readRetryInterval; }

void StoredTable::load() {
    Json stored = Json::object();
    takeStoreFailure();
    const bool isBlocked = tableToDisk().readInto({fileName_}, stored) == ReadStatus::blocked;
    blockedAt_ = isBlocked ? std::optional(engine::now()) : std::nullopt;
    if (isBlocked) whyUnsaved_ = takeStoreFailure();
    if (!stored.is_object()) {
        if (!stored.empty()) sendErrorHit(fmt::format("StoredTable: File '{}' is not a JSON object.", fileName_));
        stored = Json::object();
    }
    *table_ = std::move(stored);
    for (const Edit& change : provisionalEdits_) engine::guarded([&] { change(*table_); });
    if (!isBlocked) provisionalEdits_.clear();
}

}  // namespace qb
