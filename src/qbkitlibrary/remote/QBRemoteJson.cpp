/*
 * Fetches a JSON document and keeps a copy on disk under a name derived from its url. The response
 * goes through `freshOrCached`, where a null result means that neither a download nor a copy could
 * be used, and that decides which callback runs.
 */
#include "qbkitlibrary/remote/QBRemoteJson.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/net/Digest.hpp"
#include "engine/net/Http.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

namespace qb::QBRemoteJson {

namespace {

/// The name must make a file name: no "/", and not too long.
std::string cacheNameFor(const std::string& url) {
    constexpr std::size_t longestKey = 200;
    std::string key = base64(url);
    std::ranges::replace(key, '/', '_');
    // Base64 turns 3 bytes into 4 characters: a url of 150 bytes gives 200 and is kept, while a
    // longer one is replaced by its 40-digit hash.
    return fmt::format("QBRemoteJson-{}.json", key.size() <= longestKey ? key : sha1Hex(url));
}

Json freshOrCached(const HttpResponse& response, const LogicalFile& cache) {
    if (response.isSuccess() && !response.body.empty()) {
        Json document = decodeJson(response.body);
        // A bare number or text is handed to the caller but not stored, and a null document leaves
        // the earlier copy in place.
        if (document.is_structured()) tableToDisk().write(document, cache);
        if (!document.is_null() && document != false) return document;
        sendErrorHit("QBRemoteJson: A downloaded document is not JSON.");
    }
    return tableToDisk().read(cache);
}

}  // namespace

void download(const Owner& owner, Download params) {
    // Copies the url before `params` is moved into the closure below.
    const HttpRequest request{.url = params.url};
    const auto answer = [params = std::move(params)](const HttpResponse& response) {
        const Json document = freshOrCached(response, {cacheNameFor(params.url), params.baseDirectory});
        if (document.is_null()) {
            if (params.error) params.error();
        } else if (params.success) {
            params.success(document);
        }
    };
    http().request(request, {owner, answer});
}

}  // namespace qb::QBRemoteJson
