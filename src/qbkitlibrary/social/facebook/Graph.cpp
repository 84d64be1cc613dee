/*
 * Builds the paths and queries that graph requests are made of, and reads their answers. A
 * response processor works on the event and its request: it returns true when the answer is
 * complete, or puts the next page's path into the request and returns false. Entries gathered on
 * the way wait in the request's buffer.
 */
#include "qbkitlibrary/social/facebook/Graph.hpp"

#include <algorithm>
#include <cctype>

#include "engine/net/Url.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb::graph {
namespace {

using engine::Json;

bool matchesFilters(const Json& entry, const Json& filters) {
    const auto items = filters.items();
    return std::all_of(items.begin(), items.end(),
                       [&](const auto& item) { return memberOf(entry, item.key()) == item.value(); });
}

/// An object whose "data", unless it is absent or empty, is a list.
bool isDataPage(const Json& page) {
    // A "data" that is missing, null or {} counts as a list without entries. Text that was not
    // JSON has become null and fails the object test.
    const Json& entries = memberOf(page, "data");
    return page.is_object() && (entries.is_array() || entries.empty());
}

/// The SDK adds the player's token to whatever path it is given, so nothing that could name another host is one.
std::optional<std::string> pathOfPageLink(const std::string& link, const PageLinks& links) {
    // The base ends in a slash, so a link whose host name merely begins like the base does not
    // match.
    const std::string base = address("");
    if (base.empty() || !link.starts_with(base)) return std::nullopt;
    std::string path = link.substr(base.size());
    // "v2.5/me/friends" becomes "me/friends", while "videos" stays whole because no digit follows
    // the v. Without a slash, find gives npos, npos + 1 wraps to 0, and nothing is erased.
    if (links.dropVersion && path.starts_with('v') && std::isdigit(static_cast<unsigned char>(path[1]))) {
        path.erase(0, path.find('/') + 1);
    }
    // A "://" behind the question mark belongs to a parameter and passes. When both are absent the
    // two finds are equal, so a plain path passes too.
    if (path.starts_with('/') || path.find("://") < path.find('?')) return std::nullopt;
    return path + links.suffix;
}

}  // namespace

std::string address(const std::string& path) {
    const std::string base = hostSetting("facebook.graphURL");
    return base.empty() ? "" : base + (base.ends_with('/') ? "" : "/") + path;
}

std::string escaped(const std::string& value) { return engine::urlEscape(value, engine::UrlEscaping::unreserved); }

std::string path(const std::string& objectId, const std::string& edge) {
    return escaped(objectId) + (edge.empty() ? "" : "/" + edge);
}

std::string fieldsQuery(const Fields& fields) {
    std::string query;
    // The set iterates in sorted order, so the fields name and id give "?fields=id,name".
    for (const std::string& field : fields) query += (query.empty() ? "?fields=" : ",") + escaped(field);
    return query;
}

std::string idOf(const Json& record) {
    const Json& id = memberOf(record, "id");
    return id.is_number_integer() ? id.dump() : textOf(record, "id").value_or("");
}

std::string directoryName(engine::Directory directory) {
    if (directory == engine::Directory::resources) return "ResourceDirectory";
    return directory == engine::Directory::documents ? "DocumentsDirectory" : "TemporaryDirectory";
}

Json fileParameter(const engine::FileRef& file) {
    return {{"filename", file.filename}, {"baseDir", directoryName(file.baseDir)}};
}

bool processResponse(QBFBEvent& event, QBFBRequest&) {
    event.response = decodeJson(event.responseText());
    return true;
}

QBFBRequest::Processor processResponseData(Json filters, PageLinks links) {
    return [filters = std::move(filters), links](QBFBEvent& event, QBFBRequest& request) {
        Json page = decodeJson(event.responseText());
        // The assignment is also the result: true marks the error and ends the walk at this page.
        if (!isDataPage(page)) return event.isError = true;

        if (const Json& entries = memberOf(page, "data"); entries.is_array()) {
            for (const Json& entry : entries) {
                if (matchesFilters(entry, filters)) request.responseDataBuffer.push_back(entry);
            }
            if (const auto link = textOf(memberOf(page, "paging"), "next")) {
                const auto nextPath = pathOfPageLink(*link, links);
                if (nextPath) request.path = *nextPath;
                event.isError = !nextPath;
                return event.isError;
            }
        }
        // The last page serves as the answer, with its own list replaced by the matches of all
        // pages.
        page["data"] = std::move(request.responseDataBuffer);
        event.response = std::move(page);
        return true;
    };
}

}  // namespace qb::graph
