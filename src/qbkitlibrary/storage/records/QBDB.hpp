#pragma once

#include <string>

#include "engine/files/Directory.hpp"

/// The record database, in the documents directory.
namespace qb::QBDB {

inline constexpr const char* fileName = "data.db";

/// The full path with which record classes establish their connection.
std::string path();

/// Replaces the database by a copy of that file.
void copyDefaultDB(engine::Directory srcFolder, const std::string& srcFile);

}  // namespace qb::QBDB
