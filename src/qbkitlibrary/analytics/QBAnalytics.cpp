/*
 * Gathers hits from the whole game and passes them to one tracker, sampled by installation. Until
 * it is decided whether this installation collects, sampled hits wait in a queue; the decision
 * comes from `initCollectingHits` or from the downloaded settings, whichever is first, and then
 * the queue is run or dropped. Two rates are kept apart: the script rate governs that decision,
 * while the native rate is handed to the tracker. Both outcomes are stored, so that the next start
 * can use them before the download arrives. Error hits go around the queue.
 */
#include "qbkitlibrary/analytics/QBAnalytics.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/net/Http.hpp"
#include "qbkitlibrary/analytics/AppOpenings.hpp"
#include "qbkitlibrary/analytics/DebugTracker.hpp"
#include "qbkitlibrary/analytics/QBAppTracker.hpp"
#include "qbkitlibrary/analytics/SampleDraw.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"
#include "qbkitlibrary/natives/NativePlugin.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {

namespace {

constexpr const char* scriptSampleRateKey = "QBCurrentScriptSampleRate";
constexpr const char* nativeSampleRateKey = "QBCurrentNativeSampleRate";

// Serves both maps and JSON objects, and gives null when the table has nothing for the store.
const auto* forThisStore(const auto& table) {
    return require<QBConfigSelectorByStore>().indexTable(table, QBConfigSelectorByStore::defaultMappings.analytics);
}

/// The service's identifier for the current store; null, with a warning, when there is none.
const std::string* serviceId(std::string_view service, const std::map<std::string, std::string>& ids) {
    const std::string* id = forThisStore(ids);
    if (id && !id->empty()) return id;
    print("QBAnalytics:: WARNING :: Missing {} id for store '{}'", service, currentStoreName());
    return nullptr;
}

// A rate may be one number for all stores or an object with a number for each. A missing or null
// entry gives nothing without complaint; any other type is reported as an error.
std::optional<double> remoteRate(const Json& document, const char* key) {
    const Json entry = document.value(key, Json());
    const Json* rate = entry.is_object() ? forThisStore(entry) : &entry;
    if (!rate || rate->is_null()) return std::nullopt;
    if (rate->is_number()) return rate->get<double>();
    sendErrorHit(fmt::format("QBAnalytics: Remote setting '{}' is not a number.", key));
    return std::nullopt;
}

// A value on a bound belongs to the segment above it: with bounds 5, 10 and 15, a value of 4 gives
// "<5", 10 gives "10~15" and 15 gives ">15". The bounds must not be empty, since the first or last
// of them is read.
std::string segmentLabel(const std::vector<double>& bounds, double value) {
    const auto above = std::ranges::upper_bound(bounds, value);
    if (above == bounds.begin()) return fmt::format("<{:.14g}", *above);
    if (above == bounds.end()) return fmt::format(">{:.14g}", bounds.back());
    return fmt::format("{:.14g}~{:.14g}", above[-1], *above);
}

}  // namespace

QBAnalytics::QBAnalytics() {
    // Comes first, because the later steps use `tracker_`, which is never null from here on.
    chooseTracker();
    const auto* config = findModule<QBAnalyticsConfig>();
    if (config && !config->propertyId.empty()) {
        startTracker(*config);
    } else {
        print("QBAnalytics:: WARNING :: Analytics configuration not found");
    }
    // Needs only a configuration, not a property identifier.
    if (config) startEventLogging(*config);
    listenForErrors();
    require<QBAppTracker>();
}

// Defined here, where `AppOpenings` is a complete type, as the header only declares it and the
// unique pointer has to delete it.
QBAnalytics::~QBAnalytics() = default;

// `ownTracker_` is filled only when the tracker is made here; a plug-in is not owned. Without a
// plug-in, the base class serves as a tracker that does nothing.
void QBAnalytics::chooseTracker() {
    if (configQB().debug) {
        ownTracker_ = std::make_unique<DebugTracker>();
    } else {
        tracker_ = takePlugin<AnalyticsTracker>(AnalyticsTracker::name);
        if (tracker_) return;
        ownTracker_ = std::make_unique<AnalyticsTracker>();
    }
    tracker_ = ownTracker_.get();
}

void QBAnalytics::startTracker(const QBAnalyticsConfig& config) {
    if (const auto* id = serviceId("GA", config.propertyId)) tracker_->newTracker(*id);
    openings_ = std::make_unique<AppOpenings>(*this);
    if (config.url.empty()) return;
    http().request({.url = config.url}, {*this, [this](const HttpResponse& reply) { applyRemoteSettings(reply); }});
}

void QBAnalytics::startEventLogging(const QBAnalyticsConfig& config) {
    auto* service = findPlugin<EventLoggingService>(EventLoggingService::name);
    if (!service || !(platform().ios || platform().android)) return;
    if (config.flurry.empty()) {
        return print("QBAnalytics :: Warning :: No flurry configuration found, loading empty module");
    }
    eventLogging_ = service;
    if (const auto* key = serviceId("flurry", config.flurry)) service->init(*key);
}

void QBAnalytics::listenForErrors() {
    auto& hook = require<ErrorHits>().hook;
    // The hook that was there before still runs, ahead of this one. The weak reference lets the
    // hook stay in place after this module is gone.
    hook = [self = Weak(this), earlierHook = hook](const std::string& text) {
        if (earlierHook) earlierHook(text);
        if (self) self->sendErrorHit(text);
    };
    runtime().addEventListener<UnhandledErrorEvent>(*this, [this](const UnhandledErrorEvent& event) {
        // Goes straight to the tracker, so debug builds do not show the error a second time
        // through `sendErrorHit`.
        tracker_->sendErrorHit((event.safeCall ? "(safecall) " : "") + event.errorMessage);
        return !configQB().debug;
    });
}

// Leaves alone whatever the downloaded settings have already decided. With no stored draw, as on a
// first start, the installation collects.
void QBAnalytics::initCollectingHits() {
    if (!collecting_) {
        const auto stored = SampleDraw::fromRecord(settings().readObject(scriptSampleRateKey));
        decideCollecting(!stored || stored->collecting);
    }
    if (isNativeRateSet_) return;
    if (const auto rate = settings().readAs<double>(nativeSampleRateKey)) setSampleRate(*rate);
}

void QBAnalytics::applyRemoteSettings(const HttpResponse& response) {
    if (!response.isSuccess() || response.body.empty()) {
        return print("QBAnalytics :: Error ::  Download of analytics information failed");
    }
    const Json document = decodeJson(response.body);
    if (document.is_null()) return;
    // The qualified name is needed, because the member function of the same name would hide the
    // free one.
    if (!document.is_object()) return qb::sendErrorHit("QBAnalytics: Remote settings are not a JSON object.");

    const auto nativeRate = remoteRate(document, "nativeSampleRate");
    // "sampleRate" is the fallback for the native rate, and 100 the fallback for both: a document
    // with only "sampleRate": 20 gives a native rate of 20 and a script rate of 100.
    setSampleRate(nativeRate ? *nativeRate : remoteRate(document, "sampleRate").value_or(100));

    const double scriptRate = remoteRate(document, "scriptSampleRate").value_or(100);
    auto draw = SampleDraw::fromRecord(settings().readObject(scriptSampleRateKey));
    // A draw is kept while its rate stays the same, so an installation does not change sides at
    // every start. Going from 50 to 20 draws again.
    if (!draw || draw->rate != scriptRate) {
        draw = SampleDraw::at(scriptRate);
        settings().write(scriptSampleRateKey, draw->toRecord());
    }
    decideCollecting(draw->collecting);
}

// Debug builds always collect. The decision is set before the queue runs, because the waiting
// requests pass through `sample` again and would otherwise queue once more.
void QBAnalytics::decideCollecting(bool collecting) {
    collecting_ = collecting || configQB().debug;
    for (const auto& request : std::exchange(pending_, {})) request();
}

// Queues while undecided, sends when collecting, and otherwise drops the hit.
void QBAnalytics::sample(std::function<void()> send) {
    if (!collecting_) {
        pending_.emplace_back([this, send = std::move(send)] { sample(send); });
    } else if (*collecting_) {
        send();
    }
}

// The flag keeps a later `initCollectingHits` from putting the older stored rate back.
void QBAnalytics::setSampleRate(double rate) {
    isNativeRateSet_ = true;
    tracker_->setSampleRate(rate);
    settings().write(nativeSampleRateKey, rate);
}

void QBAnalytics::setScreenName(const std::string& name) {
    screenName_ = name;
    tracker_->setScreenName(name);
    sendViewHit();
}

void QBAnalytics::pushScreenName(const std::string& name) {
    screenNames_.push_back(name);
    setScreenName(name);
}

// Searches from the top, so of several equal names the latest is removed. With A, B, A on the
// stack, popping A leaves A, B and reports B; popping B leaves A, A and reports nothing. Emptying
// the stack keeps the last screen name.
void QBAnalytics::popScreenName(const std::string& name) {
    const auto highest = std::find(screenNames_.rbegin(), screenNames_.rend(), name);
    if (highest == screenNames_.rend()) {
        return print("WARNING : QBAnalytics : popScreenName - could not find stacked screenName {}.", name);
    }
    const bool wasOnTop = highest == screenNames_.rbegin();
    // The base of a reverse iterator points one element further on, hence the step before
    // converting.
    screenNames_.erase(std::next(highest).base());
    if (wasOnTop && !screenNames_.empty()) setScreenName(screenNames_.back());
}

void QBAnalytics::setGameLevel(int level) { setScreenName(fmt::format("GameLevel-Level{}", level)); }

void QBAnalytics::setGameLevel(int pack, int level) {
    setScreenName(fmt::format("GameLevel-Pack{}-Level{}", pack, level));
}

void QBAnalytics::sendViewHit() {
    // The queued request sets its own screen name again, which leads back here; by then the
    // decision is made, so the hit goes through `sample` below.
    if (!collecting_ && screenName_) {
        // By the time this runs the tracker may be on another screen.
        pending_.emplace_back([this, name = *screenName_] { setScreenName(name); });
    } else {
        sample([this] { tracker_->sendViewHit(); });
    }
}

void QBAnalytics::sendEventHit(const std::string& category, const std::string& action, std::optional<std::string> label,
                               std::optional<double> value) {
    sample([this, hit = EventHit{category, action, std::move(label), value}] { tracker_->sendEventHit(hit); });
}

void QBAnalytics::sendSocialHit(const std::string& network, const std::string& action, const std::string& target) {
    sample([this, hit = SocialHit{network, action, target}] { tracker_->sendSocialHit(hit); });
    // The network becomes the event's action and the social action its label; the target is left
    // out.
    sendEventHit("QB-Social", network, action);
}

void QBAnalytics::sendTimingHit(const std::string& category, double value, const std::string& name,
                                const std::string& label) {
    sample([this, hit = TimingHit{category, value, name, label}] { tracker_->sendTimingHit(hit); });
}

void QBAnalytics::sendMultipleHits(const std::map<std::string, std::map<std::string, LabelAndValue>>& hits) {
    for (const auto& [category, actions] : hits) {
        for (const auto& [action, hit] : actions) sendEventHit(category, action, hit.label, hit.value);
    }
}

std::vector<double> QBAnalytics::buildSegments(double step, double maximum) {
    // With a step of zero or less, the loop's bound might never be reached.
    expect(step > 0, "ERROR : QBAnalytics : buildSegments - step must be positive");
    std::vector<double> segments;
    // Multiplying instead of adding up keeps rounding errors from growing. A step of 10 and a
    // maximum of 35 give 10, 20 and 30; a maximum below the step gives an empty list, which
    // `sendSegmentedValueHit` rejects.
    for (int multiple = 1; multiple * step <= maximum; ++multiple) segments.push_back(multiple * step);
    return segments;
}

void QBAnalytics::sendSegmentedValueHit(const std::string& category, const std::string& action,
                                        const std::vector<double>& segments, double value) {
    expect(!segments.empty(), "ERROR : QBAnalytics : sendSegmentedValueHit - there are no segments");
    sendEventHit(category, action, segmentLabel(segments, value), value);
}

void QBAnalytics::sendErrorHit(const std::string& description) {
    tracker_->sendErrorHit(description);
    if (configQB().debug) QBUtil::showRecoverableError(description);
}

void QBAnalytics::logEvent(const std::string& event, const EventLoggingService::Parameters& parameters) {
    if (eventLogging_) eventLogging_->logEvent(event, parameters);
}

}  // namespace qb
