/*
 * Serves scripted replies over real HTTP from a thread of its own, while the test thread sets
 * replies and reads the request log. One mutex guards all that both sides touch. The destructor
 * has to release hanging requests before it stops the server and joins its thread.
 */
#include "support/engine/LoopbackServer.hpp"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include <httplib.h>

namespace engine {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, std::optional<Reply>> replies;  // Nothing for a path that hangs.
    std::vector<Request> requests;

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // Looked up by path without the query; an unknown path gets a stored 404 that a later
        // reply() or hang() replaces. The result is a copy, independent of the map.
        const auto reply = replies.try_emplace(request.path, Reply{.status = 404}).first->second;
        // Waiting gives up the mutex, so other requests and the test go on while this one hangs
        // until the destructor sets isClosing.
        if (!reply) return closing.wait(lock, [this] { return isClosing; });
        response.status = reply->status;
        response.set_content(reply->body, "application/octet-stream");
        for (const auto& [name, value] : reply->headers) response.set_header(name, value);
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // Keeps HTTP clients that honour this variable, such as libcurl, from sending loopback
    // requests to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto serve = [this](const auto& request, auto& response) { state_->serve(request, response); };
    httplib::Server& server = state_->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // An idle connection would hold up the shut-down.
    server.set_keep_alive_max_count(1);
    // The system picks a free port, so servers can run side by side. Binding before the thread
    // starts means url() has the port; a failed bind gives no positive port, and the wait below is
    // skipped.
    state_->port = server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is told to stop before it runs would run for ever.
    while (state_->port > 0 && !server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state_->mutex);
        // Set under the mutex, so a handler cannot miss it between testing the flag and falling
        // asleep.
        state_->isClosing = true;
    }
    state_->closing.notify_all();
    state_->server.stop();
    // The thread uses the server inside state_, so it must end before state_ is destroyed.
    state_->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::reply(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

void LoopbackServer::hang(const std::string& path) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::nullopt;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace engine
