#pragma once

#include <set>
#include <string>

#include "engine/files/FileRef.hpp"
#include "qbkitlibrary/social/facebook/QBFBRequest.hpp"

/// The addresses and answers of the social network's graph API.
namespace qb::graph {

using Fields = std::set<std::string>;

/// The address of a path under the setting "facebook.graphURL"; empty while that is unset.
std::string address(const std::string& path);

/// A value as it goes into a path or a query.
std::string escaped(const std::string& value);

/// The path of an object or of one of its edges: "me/friends".
std::string path(const std::string& objectId, const std::string& edge = "");

/// The query "?fields=a,b"; empty without fields.
std::string fieldsQuery(const Fields& fields);

/// A record's "id" as text, whether it came as a text or as a number; empty when there is none.
std::string idOf(const engine::Json& record);

/// How the SDK names a directory.
std::string directoryName(engine::Directory directory);

/// A file to upload, as a request parameter.
engine::Json fileParameter(const engine::FileRef& file);

/// The processor that decodes the response; it is null afterwards when it was not JSON.
bool processResponse(QBFBEvent& event, QBFBRequest& request);

/// How a link to the next page is turned into a path.
struct PageLinks {
    bool dropVersion = true;
    const char* suffix = "&";
};

/// The processor that walks all pages of a list, and leaves in the response's "data" the entries that match every field
/// of the filters. A garbled page, or a link that leads away from the graph API, makes the event an error.
QBFBRequest::Processor processResponseData(engine::Json filters = {}, PageLinks links = {});

}  // namespace qb::graph
