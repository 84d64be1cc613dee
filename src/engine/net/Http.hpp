#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Callback.hpp"
#include "engine/base/Time.hpp"
#include "engine/files/FileRef.hpp"

namespace engine {

enum class HttpMethod { get, post, put };

struct HttpRequest {
    std::string url;  ///< An http or https address. Any other, the empty one included, fails without traffic.
    HttpMethod method = HttpMethod::get;
    std::map<std::string, std::string> headers;
    std::string body;
    std::optional<FileRef> saveAs;  ///< Makes it a download. A failed one leaves an earlier file as it was.
    Millis timeout = 30s;
    std::size_t maxBytes = 16 << 20;  ///< A longer answer is an error.
};

struct HttpResponse {
    /// No whole answer came, or a download was not stored. Otherwise an answer such as 404 is no error.
    bool isError = false;
    int status = 0;    ///< 0 without an answer.
    std::string body;  ///< Empty for a download.
    std::size_t bytesTransferred = 0;
    std::string errorMessage;

    /// Whether the server did what was asked.
    bool isSuccess() const { return !isError && status >= 200 && status < 300; }
};

/// Web requests that run beside the loop. Certificates are verified, and redirections followed except to plain http
/// from https. Nothing of the network is touched before the first request.
class Http {
public:
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Starts a request. Exactly one answer follows, on a later tick.
    void request(HttpRequest request, Callback<HttpResponse> onResponse = {});

    /// How many requests await their answer.
    std::size_t pendingCount() const;

    /// Blocks until the next tick can answer every pending request: for a virtual clock, which outruns any network.
    void waitForTransfers();

private:
    class Transfers;

    std::unique_ptr<Transfers> transfers_;
};

/// The current runtime's web requests.
Http& http();

}  // namespace engine
