#pragma once

#include <functional>
#include <string>

#include "qbkitlibrary/social/sdk/FacebookSdk.hpp"

namespace qb {

enum class RequestTypes { FB_LOGIN = 1, FB_LOGOUT, FB_REQUEST, FB_SHOW_DIALOG };

/// One call to the social SDK, from its making to its end.
struct QBFBRequest {
    using Ending = std::function<void(const QBFBEvent&)>;
    /// Works on a successful answer. False means that it has pointed the request at its next page.
    using Processor = std::function<bool(QBFBEvent&, QBFBRequest&)>;

    RequestTypes type = RequestTypes::FB_REQUEST;
    std::string path;
    std::string httpMethod;
    std::string action;  ///< A dialog's name.
    engine::Json params;
    /// What a login asks for, and what any other request needs.
    Permissions permissions;
    Processor processResponse;
    /// Runs before every request that is waiting already.
    bool queuePush = false;
    /// Shows the activity indicator while it is current.
    bool blockInterface = false;
    /// A login that only adds permissions for another request.
    bool additionalPermissions = false;
    /// The action of the social hit that a success sends; empty for none.
    std::string analytics;
    /// Called once, when the request ends.
    Ending callback;

    bool requestedPermissions = false;
    /// The entries of the pages so far.
    engine::Json responseDataBuffer = engine::Json::array();
    /// The operation that made it, for the messages of debug builds.
    const char* debugTraceback = "";

    /// The kind of event that answers it.
    QBFBEvent::Type awaitedType() const {
        if (type == RequestTypes::FB_REQUEST) return QBFBEvent::Type::request;
        return type == RequestTypes::FB_SHOW_DIALOG ? QBFBEvent::Type::dialog : QBFBEvent::Type::session;
    }
    void answer(const QBFBEvent& event) const {
        if (callback) callback(event);
    }
};

}  // namespace qb
