#include "qbkitlibrary/storage/QBCredits.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"

namespace qb {

namespace {

constexpr const char* notesKey = "QBCreditsNotes";

/// Nothing when the ledger holds something other than a number under the name.
std::optional<double> counterIn(const Json& ledger, const std::string& name) {
    const Json value = ledger.value(name, Json());
    if (value.is_null()) return 0.0;
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

}  // namespace

void QBCredits::init() {
    const auto* config = findModule<QBCreditsConfig>();
    if (!config) return print("WARNING : QBCredits : init - QBCreditsConfig not found!");
    ledger_.edit([starting = config->startingValues](Json& ledger) {
        for (const auto& [name, value] : starting) ledger.emplace(name, value);
    });
}

double QBCredits::getCredits(const std::string& name) {
    const auto value = counterIn(ledger_.get(), name);
    if (!value) sendErrorHit(fmt::format("QBCredits: Value of '{}' is not a number.", name));
    return value.value_or(0);
}

void QBCredits::setCredits(const std::string& name, double quantity, Save when) {
    change(
        name, [quantity](double) { return quantity; }, when);
}

double QBCredits::addCredits(const std::string& name, double quantity, Save when) {
    return shift("addCredits", name, quantity, when);
}

double QBCredits::removeCredits(const std::string& name, double quantity, Save when) {
    return shift("removeCredits", name, -quantity, when);
}

void QBCredits::deleteCredits(const std::string& name, Save when) {
    ledger_.edit([name](Json& ledger) { ledger.erase(name); }, when);
}

Json QBCredits::note(const std::string& key) {
    const Json& notes = ledger_.get().value(notesKey, Json::object());
    return notes.is_object() ? notes.value(key, Json()) : Json();
}

void QBCredits::setNote(const std::string& key, const Json& value, Save when) {
    ledger_.edit(
        [key, value](Json& ledger) {
            Json& notes = ledger[notesKey];
            if (!notes.is_object()) notes = Json::object();
            notes[key] = value;
        },
        when);
}

double QBCredits::shift(std::string_view operation, const std::string& name, double amount, Save when) {
    expect(counterIn(ledger_.get(), name), "ERROR : QBCredits : {} - credits currentValue not found", operation);
    return change(
        name, [amount](double current) { return current + amount; }, when);
}

double QBCredits::change(const std::string& name, std::function<double(double)> newValueFrom, Save when) {
    const double previousValue = getCredits(name);
    ledger_.edit([name, newValueFrom = std::move(newValueFrom)](
                     Json& ledger) { ledger[name] = newValueFrom(counterIn(ledger, name).value_or(0)); },
                 when);
    const double newValue = getCredits(name);
    notifications().notify(kCreditsChanged / name, {name, previousValue, newValue, when == Save::now});
    return newValue;
}

}  // namespace qb
