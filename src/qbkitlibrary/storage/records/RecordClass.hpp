#pragma once

#include <algorithm>
#include <concepts>
#include <utility>

#include "engine/Runtime.hpp"
#include "qbkitlibrary/storage/records/ColumnTypes.hpp"
#include "qbkitlibrary/storage/records/RecordTable.hpp"

namespace qb {

/// The base of every record type.
struct Record {
    /// Whether the record has a row, which decides between update and insert.
    bool isStored = false;
    /// Each saves a linked record, given this record's key, after this record's next save.
    std::vector<std::function<void(const SqlValue& key)>> pendingSubRecords{};
};

/// Maps the members of a struct onto the columns of a table; a member's initial value is its default.
///
///     struct Pet : Record { std::optional<std::int64_t> id; std::string name; };
///     auto& pets = persistent<Pet>("Pet", &Pet::id).has_p("name", &Pet::name);
template <std::derived_from<Record> R>
class RecordClass : public RecordTable {
public:
    using RecordTable::RecordTable;

    /// Declares a persistent attribute; the first one is the primary key. Members of a parent record type serve too.
    template <class Value, class Holder>
    RecordClass& has_p(std::string attribute, Value Holder::*member) {
        attributes_.push_back(
            {std::move(attribute), [member](const R& record) { return column::encode(record.*member); },
             [member](R& record, const SqlValue& cell) { return column::decode(cell, record.*member); },
             !std::is_assignable_v<Value&, std::string>});
        return *this;
    }

    /// The records of a query's rows; columns that are not attributes are ignored.
    std::vector<R> find_by_sql(const std::string& sql) { return find_by_sql(SqlStatement{sql}); }
    std::vector<R> find_by_sql(const SqlStatement& statement) {
        std::vector<R> records;
        for (const SqlRow& row : nrows(statement)) records.push_back(recordOf(row));
        return records;
    }

    /// The records that satisfy the condition; all without one.
    std::vector<R> find(const SqlCondition& condition = {}) {
        return find_by_sql(SqlTextBuilder::select("*", options().table_name, condition));
    }

    /// The record with that key. A text is a key too, never SQL.
    std::optional<R> find(const SqlValue& key) {
        auto records = find(hasKey(key));
        return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
    }

    /// The records whose attribute equals the value.
    std::vector<R> find_by(const std::string& attribute, const auto& value) {
        engine::expect(std::ranges::count(attributes_, attribute, &Attribute::name), "Unknown attribute {}", attribute);
        const auto cell = column::encode(value);
        engine::expect(cell, "Cannot find without a value");
        return find(SqlTextBuilder::AND({{attribute, *cell}}));
    }

    /// Inserts or updates the record, then its pending sub-records, and gives its key. An absent numeric key is
    /// assigned.
    SqlValue save(R& record) {
        if (record.isStored) {
            execute(SqlTextBuilder::update(options().table_name, rowOf(record), hasKey(keyOf(record))));
        } else {
            execute(SqlTextBuilder::insert(options().table_name, rowOf(record)));
            const Attribute& key = attributes_.front();
            if (key.isNumber && keyOf(record) == SqlValue()) key.write(record, database().lastInsertedRowId());
            record.isStored = true;
        }
        for (const auto& saveSubRecord : record.pendingSubRecords) saveSubRecord(keyOf(record));
        record.pendingSubRecords.clear();
        return keyOf(record);
    }

    /// Deletes the record's row.
    void remove(R& record) {
        execute(SqlTextBuilder::deleteFrom(options().table_name, hasKey(keyOf(record))));
        record.isStored = false;
    }

    /// Saves a new record and hands it back.
    R create(R record) {
        save(record);
        return record;
    }

    /// Saves each new record of a list in order and hands them back.
    template <std::same_as<std::vector<R>> Records>
    std::vector<R> create(Records records) {
        for (R& record : records) save(record);
        return records;
    }

    /// The record's key; NULL while it has none.
    SqlValue keyOf(const R& record) const { return attributes_.front().read(record).value_or(nullValue); }

private:
    struct Attribute {
        std::string name;
        std::function<std::optional<SqlValue>(const R&)> read;
        std::function<bool(R&, const SqlValue&)> write;
        bool isNumber = false;
    };

    SqlCondition hasKey(const SqlValue& key) const { return SqlTextBuilder::AND({{options().primary_key, key}}); }

    SqlRow rowOf(const R& record) const {
        SqlRow row;
        for (const Attribute& attribute : attributes_) {
            if (auto cell = attribute.read(record)) row[attribute.name] = std::move(*cell);
        }
        return row;
    }

    R recordOf(const SqlRow& row) const {
        R record{};
        for (const Attribute& attribute : attributes_) {
            const auto cell = row.find(attribute.name);
            if (cell == row.end() || std::holds_alternative<NullValue>(cell->second)) continue;
            if (!attribute.write(record, cell->second)) rejectCell(attribute.name, cell->second);
        }
        record.isStored = true;
        return record;
    }

    std::vector<Attribute> attributes_;
};

/// Declares a record class for the rest of the run, with `key` as its primary key.
template <class R, class Key, class Holder>
RecordClass<R>& persistent(const std::string& name, Key Holder::*key, const RecordClassOptions& options = {}) {
    auto& layer = engine::require<RecordLayer>();
    const auto recordClass = std::make_shared<RecordClass<R>>(layer, name, options);
    layer.declare(recordClass);
    return recordClass->has_p(options.primary_key, key);
}

/// The class that was declared under that name for records of that type.
template <class R>
RecordClass<R>& recordClass(const std::string& name) {
    auto* found = dynamic_cast<RecordClass<R>*>(engine::require<RecordLayer>().find(name));
    engine::expect(found, "Unknown class {}", name);
    return *found;
}

}  // namespace qb
