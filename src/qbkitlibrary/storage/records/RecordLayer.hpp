#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "qbkitlibrary/storage/sql/Database.hpp"

namespace qb {

class RecordTable;

/// What the record classes share: their names, and one connection for each database path.
class RecordLayer {
public:
    /// When set, is called with "#" and the text of each statement but a count, before it runs.
    std::function<void(const std::string&)> trace;

    /// Keeps a class for the rest of the run; a name can be declared only once.
    void declare(const std::shared_ptr<RecordTable>& recordClass);
    /// The class of that name, or null.
    RecordTable* find(const std::string& name) const;

    /// The connection for the path, opened now if need be.
    Database& open(const std::string& path);
    /// The connection for the path, or null.
    Database* connection(const std::string& path);
    /// Closes the path's connection, if it has one, and gives SQLite's result code.
    int close(const std::string& path);

private:
    std::map<std::string, std::shared_ptr<RecordTable>> classes_;
    std::map<std::string, Database> connections_;
};

}  // namespace qb
