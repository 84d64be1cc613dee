#pragma once

#include "engine/net/Http.hpp"

struct curl_slist;

namespace engine {

/// One request of `Http` on its way through libcurl, whose handles appear here as plain pointers.
class Transfer {
public:
    /// A request that must not be sent is over at once.
    Transfer(HttpRequest request, Callback<HttpResponse> onResponse);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    static Transfer& of(void* easyHandle);

    void start(void* multiHandle);
    /// Takes libcurl's verdict.
    void finish(int result);
    /// Fails the request when its time is up on the engine clock.
    void checkDeadline();
    bool isOver() const { return isOver_; }

    /// Stores a download, and tells the caller.
    void answer();

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    void configure();
    void store(const FileRef& file);
    void fail(std::string message);

    HttpRequest request_;
    Callback<HttpResponse> onResponse_;
    HttpResponse response_;
    Millis deadline_;
    bool isOver_ = false;
    void* multi_ = nullptr;
    void* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
};

}  // namespace engine
