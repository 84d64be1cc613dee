#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.hpp"
#include "engine/base/Owner.hpp"
#include "engine/files/Directory.hpp"

/// Downloads JSON documents, and answers with the last good copy when a download fails.
namespace qb::QBRemoteJson {

struct Download {
    std::string url;
    /// Gets the document, fresh or cached.
    std::function<void(const engine::Json& document)> success{};
    /// Runs when there is neither.
    std::function<void()> error{};
    /// Where the copy is kept.
    engine::Directory baseDirectory = engine::Directory::temporary;
};

/// Starts the download. Exactly one of its callbacks runs later, unless `owner` is gone by then.
void download(const engine::Owner& owner, Download params);

}  // namespace qb::QBRemoteJson
