/*
 * Keeps each experience model in one row of a database table, found by the id of its manager.
 * Constructing a model reads its row or inserts one with the initial level, and `save` later
 * updates that same row. The insert has to come first, because an update of an absent row changes
 * nothing. The factory and its models refer to the table without owning it, so it must outlive
 * them.
 */
#include "qbkitlibrary/progression/experience/QBExperienceManagerDBPersistentFactory.hpp"

#include <charconv>
#include <cmath>

namespace qb {
namespace {

struct ExperienceSaveClass {
    RecordClass<QBExperienceSave>& declared = recordClass<QBExperienceSave>("QBExperienceSave")
                                                  .has_p("level", &QBExperienceSave::level)
                                                  .has_p("experience", &QBExperienceSave::experience);
};

// Only an id that is a number from end to end becomes an integer key: "42" is bound as 42, while
// "42a", or a number too large for 64 bits, stays text. "7" and "007" therefore share a row.
SqlValue rowKeyFor(const std::string& id) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    return error == std::errc() && end == id.data() + id.size() ? SqlValue(number) : SqlValue(id);
}

class ExperienceRow : public ExperienceModel {
public:
    ExperienceRow(RecordTable& table, const std::string& id, int initialLevel) : table_(table), key_(rowKeyFor(id)) {
        // Set before the query so that `values` already carries the initial level if a row has to
        // be inserted.
        setLevel(initialLevel);
        const auto rows = run("SELECT level, experience FROM {} WHERE {} = ?", {key_});
        if (rows.empty()) {
            run("INSERT INTO {} (level, experience, {}) VALUES (?, ?, ?)", values());
            return;
        }
        // A cell that does not fit leaves its default in place.
        QBExperienceSave row{.level = initialLevel};
        column::decode(rows.front().at("level"), row.level);
        column::decode(rows.front().at("experience"), row.experience);
        setLevel(row.level);
        // An infinite or NaN experience would never settle in later sums and comparisons, so it
        // counts as 0.
        setExperience(std::isfinite(row.experience) ? row.experience : 0);
    }

    void save() override { run("UPDATE {} SET level = ?, experience = ? WHERE {} = ?", values()); }

private:
    // The order is that of the placeholders in both the insert and the update, with the key last;
    // a change here must be made in both statements.
    std::vector<SqlValue> values() const { return {std::int64_t{getLevel()}, getExperience(), key_}; }

    /// Runs a statement with the names of the table and of its key filled in; values are only ever bound.
    std::vector<SqlRow> run(fmt::format_string<const std::string&, const std::string&> statement,
                            const std::vector<SqlValue>& parameters) {
        // SQL placeholders cannot stand for identifiers, so the two names go into the text itself,
        // the table first and the key second.
        return table_.nrows(fmt::format(statement, table_.options().table_name, table_.options().primary_key),
                            parameters);
    }

    RecordTable& table_;
    SqlValue key_;
};

}  // namespace

RecordClass<QBExperienceSave>& QBExperienceSaveModel() { return engine::require<ExperienceSaveClass>().declared; }

ExperienceModelFactory createDBPersistent(RecordTable& persistent) {
    return [&persistent](const std::string& id, int initialLevel) {
        return std::make_unique<ExperienceRow>(persistent, id, initialLevel);
    };
}

}  // namespace qb
