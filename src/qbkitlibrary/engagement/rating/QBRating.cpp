/*
 * Decides when to ask for feedback from a single JSON object in the settings, which holds the
 * answers, the counts, the due date and the version code they belong to. Logging an event changes
 * that object and then checks it against the configuration; starts and resumptions are only
 * counted, and take effect at the next check. The player's answer comes back as a fact through the
 * interaction centre and sets a flag that keeps later checks from prompting until a reset. Both
 * the rating configuration and the interaction manager must be available when the object is
 * constructed.
 */
#include "qbkitlibrary/engagement/rating/QBRating.hpp"

#include "qbkitlibrary/engagement/LocalTimeRecord.hpp"
#include "qbkitlibrary/engagement/VersionCode.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionManager.hpp"
#include "qbkitlibrary/engagement/rating/QBRate.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

constexpr const char* kQBRatingStatus = "kQBRatingStatus";
constexpr const char* kApplicationRated = "kApplicationRated";
constexpr const char* kRatingCanceled = "kRatingCanceled";
constexpr const char* kRatingVersion = "kRatingVersion";
constexpr const char* kEventDays = "kEventDays";
constexpr const char* kEventUses = "kEventUses";

Json ratingStatus(const std::string& key) { return settings().readObject(kQBRatingStatus).value(key, Json()); }

void changeRatingStatus(std::function<void(Json& status)> change, Save when = Save::later) {
    // The change is captured by value because one made while the settings are locked may be
    // replayed later, when this call has long returned.
    const auto changeObject = [change = std::move(change)](Json& status) {
        if (!status.is_object()) status = Json::object();
        change(status);
    };
    settings().update(kQBRatingStatus, changeObject, when);
}

void setRatingStatus(const std::string& key, const Json& value, Save when = Save::later) {
    changeRatingStatus([key, value](Json& status) { status[key] = value; }, when);
}

// A missing or non-numeric entry counts as 0, so the first event stores 1 and the next 2.
void countRatingEvent(const std::string& key) {
    changeRatingStatus(
        [key](Json& status) { status[key] = (status[key].is_number() ? status[key].get<double>() : 0) + 1; });
}

// Both writes go to the same stored object, and the last asks for saving at once, so that the
// answer need not wait for a later save.
void recordRatingAnswer(const char* flag) {
    setRatingStatus(flag, true);
    setRatingStatus(kRatingVersion, currentVersionCode(), Save::now);
}

const QBRatingConfig& providedRatingConfig() {
    const auto* config = findModule<QBRatingConfig>();
    expect(config, "ERROR : QBRating - QBRatingConfig not found!");
    return *config;
}

}  // namespace

QBRating::QBRating() : config_(providedRatingConfig()), contentStack_(make<QBContentStack>()) {
    if (!settings().read(kQBRatingStatus).is_object()) changeRatingStatus([](Json&) {}, Save::now);
    // Settings that are still locked may hold a date, which a reset would later be replayed over.
    if (!momentOf(ratingStatus(kEventDays)) && !settings().isProvisional()) resetDaysEvent();
    // Without a recorded version code nothing is reset. `reset` records the current code, so an
    // upgrade clears the answers once and not at every start.
    if (const auto last = versionCodeIn(ratingStatus(kRatingVersion)); last && *last < currentVersionCode()) reset();
    contentStack_->gameObject_start();
    listen();
}

QBRating::Condition QBRating::logEvent(const std::string& eventName, std::optional<double> value) {
    // A given value replaces what was stored, while a bare event adds one to it.
    value ? setRatingStatus(eventName, *value) : countRatingEvent(eventName);
    return checkConditionsAndDisplay();
}

QBRating::Condition QBRating::checkConditionsAndDisplay() {
    Condition condition = metCondition();
    if (condition) {
        displayFeedbackAlert();
        // Moves the due date on whichever condition was met; otherwise a date that has passed
        // would prompt again at the next check.
        resetDaysEvent();
    }
    return condition;
}

// Checks neither the conditions nor an earlier answer; `checkConditionsAndDisplay` does that
// before it calls this.
void QBRating::displayFeedbackAlert() {
    contentStack_->toFront();
    PromptAction{Prompt::feedback}.open({.contentStack = contentStack_});
}

void QBRating::rate() {
    if (QBRate::rate()) recordRatingAnswer(kApplicationRated);
}

// A missing entry reads as null and so counts as not rated, just like false.
bool QBRating::didRate() const { return ratingStatus(kApplicationRated) == true; }

void QBRating::cancelRate() { recordRatingAnswer(kRatingCanceled); }

void QBRating::reset() {
    setRatingStatus(kApplicationRated, false);
    setRatingStatus(kRatingCanceled, false);
    setRatingStatus(kRatingVersion, currentVersionCode());
    resetDaysEvent();
    // Erasing a count rather than storing 0 has the same effect, since `countRatingEvent` starts
    // from 0 when there is no number.
    resetEvent(kEventUses);
    for (const auto& [eventName, values] : config_.customEvents) resetEvent(eventName);
}

void QBRating::resetEvent(const std::string& eventName) {
    changeRatingStatus([eventName](Json& status) { status.erase(eventName); });
}

void QBRating::resetDaysEvent() {
    if (!config_.daysToPrompt) return resetEvent(kEventDays);
    Json due = localTimeRecord(wallNow());
    // The sum is stored without carrying into the month: the 30th with 7 days to prompt gives day
    // 37. `metCondition` reads the record back through `momentOf`.
    due["day"] = due["day"].get<int>() + *config_.daysToPrompt;
    setRatingStatus(kEventDays, due);
}

void QBRating::listen() {
    runtime().addEventListener<SystemEvent>(*this, [](const SystemEvent& event) {
        using enum SystemEvent::Type;
        if (event.type == applicationStart || event.type == applicationResume) countRatingEvent(kEventUses);
    });

    auto& centre = interactionManager().notificationCenter();
    centre.registerListener(facts::acceptedRating, *this, [] { recordRatingAnswer(kApplicationRated); });
    // Accepting to write a mail counts as declining to rate, as do the refusals, so none of these
    // players is prompted again before a reset.
    for (const Fact& refusal :
         {facts::refusedRating, facts::acceptedMail, facts::refusedMail, facts::refusedFeedback}) {
        centre.registerListener(refusal, *this, [this] { cancelRate(); });
    }
}

// The order decides which name is returned when several conditions hold: the days, then the uses,
// then the custom events in the order of their names.
QBRating::Condition QBRating::metCondition() const {
    if (didRate() || ratingStatus(kRatingCanceled) == true) return std::nullopt;
    const auto due = momentOf(ratingStatus(kEventDays));
    if (due && *due <= std::chrono::floor<std::chrono::seconds>(wallNow())) return kEventDays;
    // Equality and not a threshold: with 5 uses to prompt, a check at 5 is met, but if the first
    // check comes at 6 this condition is missed.
    if (config_.usesToPrompt && ratingStatus(kEventUses) == *config_.usesToPrompt) return kEventUses;
    for (const auto& [eventName, values] : config_.customEvents) {
        const Json logged = ratingStatus(eventName);
        // The logged number must equal a listed value exactly: with 3 and 10 listed, a count of 4
        // does not match.
        if (logged.is_number() && std::ranges::count(values, logged.get<double>()) > 0) return eventName;
    }
    return std::nullopt;
}

}  // namespace qb
