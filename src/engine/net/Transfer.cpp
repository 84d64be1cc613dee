/*
 * Carries one request through libcurl. The constructor refuses what must not be sent, start()
 * configures an easy handle and adds it to the multi handle, receive() gathers the body, and
 * finish() records the outcome. isOver_ marks the end on success and failure alike, after which
 * answer() stores a download and runs the callback. The object must keep its address while the
 * handle exists, since libcurl holds pointers to it.
 */
#include "engine/net/Transfer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Runtime.hpp"
#include "engine/files/Files.hpp"
#include "engine/net/Curl.hpp"
#include "engine/net/Url.hpp"

namespace engine {
namespace {

// A long, because curl_easy_setopt() is variadic and reads this option's value as one.
constexpr long mostRedirections = 5;

std::string schemeOfAddress(const std::string& url) { return Url::parse(url).value_or(Url{}).scheme; }

/// A line break in a header would let its text add headers of its own.
bool breaksLine(const std::pair<const std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

// deadline_ reads the timeout from the member, as the parameter has been moved from, so request_
// must stay declared before deadline_.
Transfer::Transfer(HttpRequest request, Callback<HttpResponse> onResponse)
    : request_(std::move(request)), onResponse_(std::move(onResponse)), deadline_(now() + request_.timeout) {
    if (const auto scheme = schemeOfAddress(request_.url); scheme != "http" && scheme != "https") {
        fail(request_.url.empty() ? "No address is set" : "Not an http or https address");
    } else if (std::ranges::any_of(request_.headers, breaksLine)) {
        fail("A header holds a line break");
    }
}

Transfer::~Transfer() {
    if (!easy_) return;
    // The easy handle must leave the multi handle before it is freed, and the header list goes
    // last because the handle refers to it.
    curl()->multiRemoveHandle(multi_, easy_);
    curl()->easyCleanup(easy_);
    curl()->slistFreeAll(headers_);
}

Transfer& Transfer::of(void* easyHandle) {
    Transfer* transfer = nullptr;
    curl()->easyGetinfo(easyHandle, CURLINFO_PRIVATE, &transfer);
    return *transfer;
}

void Transfer::start(void* multiHandle) {
    multi_ = multiHandle;
    easy_ = multi_ ? curl()->easyInit() : nullptr;
    if (easy_) configure();
    if (!easy_ || curl()->multiAddHandle(multi_, easy_) != CURLM_OK) fail("The network cannot be started");
}

void Transfer::configure() {
    const auto set = [this](CURLoption option, auto value) { curl()->easySetopt(easy_, option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, schemeOfAddress(request_.url) == "https" ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirections);
    set(CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request must not wait for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    // The engine clock stands still while `waitForTransfers` blocks.
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout.count())));

    // libcurl does not copy the body, so request_.body must stay unchanged during the transfer.
    // The size is passed because a body may hold null bytes. These options make the request a
    // POST, and a PUT then replaces only the verb.
    if (request_.method != HttpMethod::get) {
        set(CURLOPT_POSTFIELDS, request_.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    }
    if (request_.method == HttpMethod::put) set(CURLOPT_CUSTOMREQUEST, "PUT");
    for (const auto& [name, value] : request_.headers) {
        headers_ = curl()->slistAppend(headers_, fmt::format("{}: {}", name, value).c_str());
    }
    set(CURLOPT_HTTPHEADER, headers_);
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // A body of exactly maxBytes passes: with a limit of 10 and 8 bytes held, 2 more are kept,
    // while 3 make libcurl stop with CURLE_WRITE_ERROR, which finish() reports.
    if (self.response_.body.size() + size * count > self.request_.maxBytes) return CURL_WRITEFUNC_ERROR;
    self.response_.body.append(bytes, size * count);
    return size * count;
}

void Transfer::finish(int result) {
    long status = 0;
    if (easy_) curl()->easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // Counted before fail() can clear the body.
    response_.bytesTransferred = response_.body.size();
    isOver_ = true;
    if (result == CURLE_WRITE_ERROR) return fail("The answer is too long");
    if (result != CURLE_OK) fail(curl()->easyStrerror(static_cast<CURLcode>(result)));
}

void Transfer::checkDeadline() {
    // libcurl may still be working on the transfer at this point; the destructor takes it off the
    // multi handle.
    if (!isOver_ && hasReached(now(), deadline_)) finish(CURLE_OPERATION_TIMEDOUT);
}

void Transfer::answer() {
    if (request_.saveAs && !response_.isError) store(*request_.saveAs);
    onResponse_(response_);
}

void Transfer::store(const FileRef& file) {
    // Checked before the file is touched, so a 404 page does not replace an earlier download. The
    // status stays 404 beside the error.
    if (!response_.isSuccess()) return fail(fmt::format("The server answered {}", response_.status));
    const auto error = files().replace(file.filename, file.baseDir, std::exchange(response_.body, {}));
    // An error with isRenamed set does not fail the request.
    if (error && !error->isRenamed) fail(error->reason);
}

void Transfer::fail(std::string message) {
    response_.isError = true;
    response_.errorMessage = std::move(message);
    response_.body.clear();
    isOver_ = true;
}

}  // namespace engine
