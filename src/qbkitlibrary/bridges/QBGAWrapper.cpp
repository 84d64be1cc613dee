/*
 * Passes analytics hits to the platform's measurement client, and does nothing when that plugin is
 * absent. Ordinary hits also need `collecting_`, which `setSampleRate` settles by a draw that is
 * kept in a file between runs.
 */
#include "qbkitlibrary/bridges/QBGAWrapper.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/analytics/SampleDraw.hpp"
#include "qbkitlibrary/bridges/WPServices.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

namespace qb {

void QBGAWrapper::newTracker(const std::string& propertyId) {
    if (!client_) return;
    // Without build settings the client still starts, with the default name and version.
    const auto build = buildSettings().value_or(QBBuildSettingsInfo());
    client_->init({.testPropertyId = propertyId,
                   .productionPropertyId = propertyId,
                   .appName = build.appName,
                   .appVersion = build.version,
                   .clientId = SystemInfoWrapper::getAnonId()});
}

void QBGAWrapper::setScreenName(const std::string& screenName) {
    if (isSending()) client_->screenView(screenName);
}

void QBGAWrapper::sendEventHit(const EventHit& hit) {
    if (isSending()) client_->event(hit);
}

void QBGAWrapper::sendSocialHit(const SocialHit& hit) {
    if (isSending()) client_->social(hit);
}

void QBGAWrapper::sendTimingHit(const TimingHit& hit) {
    if (isSending()) client_->timing(hit);
}

void QBGAWrapper::sendErrorHit(const std::string& description) {
    // Errors go out even when the draw left this player out of the sample, and each is marked as
    // fatal.
    if (client_) client_->error(description, true);
}

void QBGAWrapper::setSampleRate(double percent) {
    const LogicalFile file{"CurrentSampleRate.json"};
    engine::Json stored;
    const bool isBlocked = QBTableToFile::readInto(file, stored) == ReadStatus::blocked;
    auto draw = SampleDraw::fromRecord(stored);
    // A stored draw holds as long as the rate is the same: one made at 10 is reused for 10, while
    // a call with 20 draws again and replaces it. This keeps a player in or out of the sample from
    // run to run.
    if (!draw || draw->rate != percent) {
        draw = SampleDraw::at(percent);
        // A draw that could not be read is kept for a later run; this one draws for itself.
        if (!isBlocked) QBTableToFile::write(draw->toRecord(), file);
    }
    collecting_ = draw->collecting;
}

}  // namespace qb
