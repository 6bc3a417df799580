#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace topsix::platform {

/// What a request may cost. Past either limit it fails.
struct HttpLimits {
    /// From the start to the last byte: a server that says nothing fails after this long.
    double seconds = 10;
    std::size_t maxBodyBytes = 64 * 1024;
};

/// How a request ended. `completed` is true for any answer, whatever its status.
struct HttpResult {
    bool completed = false;
    int status = 0;
    std::string body;
    /// Why it did not complete: no connection, the limits, a refused address. It never holds the address.
    std::string error;
};

/// Headers of a request, in order: each a name and its value.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One GET under way. Dropping it abandons the request at once.
class HttpRequest {
public:
    struct State;

    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<State> state) : state(std::move(state)) {}
    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    ~HttpRequest();

    /// Cheap; ask it every frame.
    bool IsDone() const;
    /// Only once `IsDone`.
    const HttpResult& Result() const;

private:
    void Abandon();

    std::shared_ptr<State> state;
};

/// Sends requests on a thread of its own, so that nobody waits for the network. Certificates are checked; plain
/// "http://" is allowed for loopback addresses alone, and redirects are not followed. Ending the client abandons
/// what is under way without waiting for any server.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// May be called from any thread. A header whose name is no plain token, or whose value holds a line break or a
    /// zero, fails the request unsent, so that no text can add a header of its own.
    HttpRequest Get(const std::string& address, const HttpLimits& limits = {}, const HttpHeaders& headers = {});

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers;
};

} // namespace topsix::platform
