/*
 * Wraps data in an envelope of contents and a hash over them. Signing and checking both go through
 * `signatureOf`, so an envelope passes only if both sides have the same signature text and encode
 * the contents alike.
 */
#include "qbkitlibrary/remote/QBDataAuth.hpp"

#include "engine/net/Digest.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb::QBDataAuth {

namespace {

std::string signatureText() { return hostSetting("dataAuth.signatureText"); }

std::string signatureOf(const Json& contents) {
    // The mark is read from the contents, so the checking side learns from the envelope itself
    // whether to add its own device id.
    const bool isForThisDevice = memberOf(memberOf(contents, "options"), "deviceID") == true;
    return sha1Hex(signatureText() + encodeJson(contents) + (isForThisDevice ? device().deviceId : ""));
}

}  // namespace

Json secureData(const Json& data, const SecureOptions& options) {
    Json contents = Json::object();
    // Null data leaves the member out, and `authenticateData` then gives null back.
    if (!data.is_null()) contents["data"] = data;
    if (options.types) contents["options"] = options.types->deviceID ? Json{{"deviceID", true}} : Json::object();
    return {{"contents", contents}, {"__hash", signatureOf(contents)}};
}

Authentication authenticateData(const Json& envelope) {
    const Json contents = envelope.contains("contents") ? envelope["contents"] : Json::object();
    return {!signatureText().empty() && memberOf(envelope, "__hash") == signatureOf(contents),
            memberOf(contents, "data")};
}

}  // namespace qb::QBDataAuth
