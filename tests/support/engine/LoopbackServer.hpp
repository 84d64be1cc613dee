#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A real web server on this machine's loopback address. Unknown paths answer 404.
///
///     server.reply("/ads.json", {.body = "{}"});
///     http().request({.url = server.url("/ads.json")}, ...);
///     awaitHttp();  // Of EngineTest.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
    };
    struct Request {
        std::string method;
        std::string target;  ///< The path and the query, as they were sent.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// The address of a path on this server.
    std::string url(const std::string& path = "/") const;
    /// An address at which nobody listens.
    static std::string deadUrl() { return "http://127.0.0.1:1/"; }

    /// Sets the answer to every method and query on `path`.
    void reply(const std::string& path, Reply reply);
    /// Leaves the requests on `path` unanswered.
    void hang(const std::string& path);

    /// What has come in, oldest first.
    std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace engine
