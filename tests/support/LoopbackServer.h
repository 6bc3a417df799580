#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace topsix {

/// A web server on this machine for the length of a test, which answers every GET as it is told.
class LoopbackServer {
public:
    enum class Reply {
        Answer,
        /// Takes the request and says nothing, until the server ends.
        Silence,
        /// A body that never ends.
        Endless,
    };
    struct Response {
        Reply reply = Reply::Answer;
        int status = 200;
        std::string body;
    };

    /// With `secure`, it speaks https with a certificate that it signed itself, which no client should trust.
    explicit LoopbackServer(bool secure = false);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>" (or https) and the path.
    std::string Address(const std::string& path = "/") const;
    /// Headers of one request, by name in lower case; a repeated name keeps its first value.
    using Headers = std::map<std::string, std::string>;

    /// For every request from now on.
    void Answer(Response response);
    /// For every request of that path (without the query) from now on, in place of the answer of `Answer`.
    void AnswerAt(const std::string& path, Response response);

    int Hits() const { return hits; }
    /// Each request's path and query, in order.
    std::vector<std::string> Targets() const;
    /// Each request's headers, in order.
    std::vector<Headers> ReceivedHeaders() const;

private:
    struct Server;
    std::unique_ptr<Server> server;
    bool secure;
    mutable std::mutex mutex;
    Response response;
    std::map<std::string, Response> responsesByPath;
    std::vector<std::string> targets;
    std::vector<Headers> headers;
    std::atomic<int> hits = 0;
    std::atomic<bool> ending = false;
};

} // namespace topsix
