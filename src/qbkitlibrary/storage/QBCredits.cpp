#include "qbkitlibrary/storage/QBCredits.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"

namespace qb {

namespace {

/// Where the notes lie: under the first of "QBCreditsNotes", "QBCreditsNotes.1", "QBCreditsNotes.2"... that holds no
/// number. Any name may be a counter's, and every counter keeps its own name in the file; ledgers saved before any
/// counter had the first name hold their notes under it.
std::string notesKeyIn(const Json& ledger) {
    for (int index = 0;; ++index) {
        std::string key = index == 0 ? "QBCreditsNotes" : fmt::format("QBCreditsNotes.{}", index);
        const auto entry = ledger.find(key);
        if (entry == ledger.end() || !entry->is_number()) return key;
    }
}

/// Makes a change to the counters, and moves the notes to where no counter lies after it.
void withNotesAside(Json& ledger, const std::function<void(Json&)>& change) {
    const auto entry = ledger.find(notesKeyIn(ledger));
    Json notes;
    if (entry != ledger.end() && entry->is_object()) {
        notes = std::move(*entry);
        ledger.erase(entry);
    }
    change(ledger);
    if (!notes.is_null()) ledger[notesKeyIn(ledger)] = std::move(notes);
}

/// Nothing when the ledger holds something other than a number under the name; the notes are no counter's value.
std::optional<double> counterIn(const Json& ledger, const std::string& name) {
    const Json value = ledger.value(name, Json());
    if (value.is_null() || (value.is_object() && name == notesKeyIn(ledger))) return 0.0;
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

}  // namespace

void QBCredits::init() {
    const auto* config = findModule<QBCreditsConfig>();
    if (!config) return print("WARNING : QBCredits : init - QBCreditsConfig not found!");
    ledger_.edit([starting = config->startingValues](Json& ledger) {
        withNotesAside(ledger, [&](Json& counters) {
            for (const auto& [name, value] : starting) counters.emplace(name, value);
        });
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
    ledger_.edit([name](Json& ledger) { withNotesAside(ledger, [&](Json& counters) { counters.erase(name); }); }, when);
}

Json QBCredits::note(const std::string& key) {
    const Json& ledger = ledger_.get();
    const Json& notes = ledger.value(notesKeyIn(ledger), Json::object());
    return notes.is_object() ? notes.value(key, Json()) : Json();
}

void QBCredits::setNote(const std::string& key, const Json& value, Save when) {
    ledger_.edit(
        [key, value](Json& ledger) {
            Json& notes = ledger[notesKeyIn(ledger)];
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
    ledger_.edit(
        [name, newValueFrom = std::move(newValueFrom)](Json& ledger) {
            const double current = counterIn(ledger, name).value_or(0);
            withNotesAside(ledger, [&](Json& counters) { counters[name] = newValueFrom(current); });
        },
        when);
    const double newValue = getCredits(name);
    notifications().notify(kCreditsChanged / name, {name, previousValue, newValue, when == Save::now});
    return newValue;
}

}  // namespace qb
