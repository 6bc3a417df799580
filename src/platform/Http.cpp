/*
 * Runs HTTP GET requests on one background thread through a curl multi handle and hands each
 * result back through a state shared with the caller. `Get` refuses a bad address or header on the
 * spot; otherwise it queues the state under the wakeup's mutex and rings the thread. The thread's
 * loop takes in the queue, lets curl work, ends finished and abandoned transfers, then sleeps
 * until something happens. The transfer handles are touched by that thread alone, and an atomic
 * flag passes the result over to the caller, so asking for it needs no lock.
 */
#include "platform/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace topsix::platform {

/// What the caller and the transfer thread share. `result` is the thread's until `done`, then the caller's.
struct HttpRequest::State {
    struct Wakeup;

    std::string address;
    HttpLimits limits;
    HttpHeaders headers;
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
    HttpResult result;
    std::weak_ptr<Wakeup> wakeup;

    // The transfer thread's alone.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    bool tooLarge = false;

    // The result is written before the flag is released, so whoever reads `done` with acquire
    // order sees it whole. Call it once, and do not touch `result` afterwards.
    void Finish(HttpResult ended) {
        result = std::move(ended);
        done.store(true, std::memory_order_release);
    }
};

/// Lets a caller interrupt the transfer thread's wait while the thread lives.
struct HttpRequest::State::Wakeup {
    std::mutex mutex;
    CURLM* multi = nullptr;
    bool stopping = false;
    std::vector<std::shared_ptr<State>> incoming;

    // Call it with the mutex held: `Run` clears `multi` under that mutex before it frees the
    // handle, so no ring can reach a freed one. Curl remembers a wakeup that comes between two
    // waits, and the next wait then returns at once.
    void Ring() {
        if (multi)
            curl_multi_wakeup(multi);
    }
};

namespace {

using State = HttpRequest::State;

constexpr int longestWaitMilliseconds = 1000;

void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// Only a literal address of 127.0.0.0/8 counts: a name such as "127.0.0.1.example.com" may lead anywhere.
bool IsLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127);
}

/// Empty when the address may be asked.
std::string Refusal(const std::string& address) {
    CURLU* url = curl_url();
    std::string refusal;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(url, CURLUPART_HOST, &host, 0) != CURLUE_OK)
        refusal = "the address is not a web address";
    else if (std::string(scheme) == "http" ? !IsLoopback(host) : std::string(scheme) != "https")
        refusal = "only https is allowed beyond this machine";
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(url);
    return refusal;
}

/// Empty when every header may be sent as it is.
std::string HeaderRefusal(const HttpHeaders& headers) {
    constexpr std::string_view tokenPunctuation = "!#$%&'*+-.^_`|~";
    for (const auto& [name, value] : headers) {
        const bool plainName = !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || tokenPunctuation.find(c) != std::string_view::npos;
        });
        if (!plainName)
            return "a header's name is no plain token";
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            return fmt::format("the header \"{}\" holds a line break or a zero", name);
    }
    return {};
}

// Curl calls this for each piece of the body. Returning 0 for a piece that is not empty makes curl
// fail the transfer, and `tooLarge` tells `Ended` why. With a limit of 65536, a body of 65536
// bytes passes and one more byte fails.
std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    const std::size_t length = size * count;
    if (state.result.body.size() + length > state.limits.maxBodyBytes) {
        state.tooLarge = true;
        return 0;
    }
    state.result.body.append(data, length);
    return length;
}

CURL* MakeTransfer(State& state) {
    CURL* easy = curl_easy_init();
    // Curl takes 0 as no limit or as its own default, so a tiny value such as 0.0004 s becomes 1
    // ms instead.
    const auto milliseconds = static_cast<long>(std::max(1.0, state.limits.seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, state.address.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // `Refusal` has checked this one address; a redirect would lead to one that it has not seen.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // This stops a body whose announced size is too large before it arrives; `TakeBody` covers
    // sizes that are not announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state.limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "TopSix");
    for (const auto& [name, value] : state.headers)
        // "Name;" is how a header with an empty value is sent.
        state.headerList =
            curl_slist_append(state.headerList, (value.empty() ? name + ";" : name + ": " + value).c_str());
    if (state.headerList)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headerList);
    return easy;
}

HttpResult Ended(State& state, CURLcode code) {
    HttpResult result{.body = std::move(state.result.body)};
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
        result.completed = true;
        result.status = static_cast<int>(status);
    } else if (state.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = fmt::format("the answer is larger than {} bytes", state.limits.maxBodyBytes);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.error = fmt::format("no answer within {} s", state.limits.seconds);
    } else {
        result.error = curl_easy_strerror(code);
    }
    // A transfer that broke off may have left part of a body, which must not pass for an answer.
    if (!result.completed)
        result.body.clear();
    return result;
}

} // namespace

/// The thread and the transfers on it.
struct HttpClient::Transfers {
    std::shared_ptr<State::Wakeup> wakeup = std::make_shared<State::Wakeup>();
    std::vector<std::shared_ptr<State>> active;
    std::thread thread;

    Transfers() {
        InitializeCurlOnce();
        wakeup->multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }

    ~Transfers() {
        {
            // The lock is let go before the join, as the thread needs it to see `stopping` and to
            // finish.
            const std::lock_guard lock(wakeup->mutex);
            wakeup->stopping = true;
            wakeup->Ring();
        }
        thread.join();
    }

    void Run() {
        CURLM* multi = wakeup->multi;
        while (TakeIncoming(multi)) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) {
                    State* state = nullptr;
                    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
                    End(multi, *state, message->data.result);
                }
            // The loop only ends them; the erase below drops them, so that `active` does not
            // change under the loop. A null `easy` marks an ended one.
            for (const std::shared_ptr<State>& state : active)
                if (state->abandoned)
                    End(multi, *state, CURLE_ABORTED_BY_CALLBACK);
            std::erase_if(active, [](const std::shared_ptr<State>& state) { return state->easy == nullptr; });
            curl_multi_poll(multi, nullptr, 0, longestWaitMilliseconds, nullptr);
        }
        for (const std::shared_ptr<State>& state : active)
            End(multi, *state, CURLE_ABORTED_BY_CALLBACK);
        {
            // Requests queued after the last round never got a handle; they are finished here so
            // that no caller waits for good. Afterwards `Ring` does nothing.
            const std::lock_guard lock(wakeup->mutex);
            wakeup->multi = nullptr;
            for (const std::shared_ptr<State>& state : wakeup->incoming)
                state->Finish({.error = "the client has ended"});
        }
        curl_multi_cleanup(multi);
    }

    /// False once the client ends.
    bool TakeIncoming(CURLM* multi) {
        std::vector<std::shared_ptr<State>> taken;
        {
            const std::lock_guard lock(wakeup->mutex);
            if (wakeup->stopping)
                return false;
            taken.swap(wakeup->incoming);
        }
        for (std::shared_ptr<State>& state : taken) {
            state->easy = MakeTransfer(*state);
            curl_multi_add_handle(multi, state->easy);
            active.push_back(std::move(state));
        }
        return true;
    }

    static void End(CURLM* multi, State& state, CURLcode code) {
        if (!state.easy)
            return;
        HttpResult result = code == CURLE_ABORTED_BY_CALLBACK ? HttpResult{.error = "abandoned"} : Ended(state, code);
        // Order matters: the easy handle leaves the multi handle before it is freed, and the
        // header list, which curl does not copy, goes after it. Finishing comes last, as from then
        // on the result is the caller's.
        curl_multi_remove_handle(multi, state.easy);
        curl_easy_cleanup(state.easy);
        state.easy = nullptr;
        curl_slist_free_all(state.headerList);
        state.headerList = nullptr;
        state.Finish(std::move(result));
    }
};

HttpClient::HttpClient() : transfers(std::make_unique<Transfers>()) {}

HttpClient::~HttpClient() = default;

HttpRequest HttpClient::Get(const std::string& address, const HttpLimits& limits, const HttpHeaders& headers) {
    auto state = std::make_shared<State>();
    state->address = address;
    state->limits = limits;
    state->headers = headers;
    state->wakeup = transfers->wakeup;
    std::string refusal = Refusal(address);
    if (refusal.empty())
        refusal = HeaderRefusal(headers);
    if (!refusal.empty()) {
        state->Finish({.error = std::move(refusal)});
        return HttpRequest(state);
    }
    const std::lock_guard lock(transfers->wakeup->mutex);
    transfers->wakeup->incoming.push_back(state);
    transfers->wakeup->Ring();
    return HttpRequest(state);
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        Abandon();
        state = std::move(other.state);
    }
    return *this;
}

HttpRequest::~HttpRequest() {
    Abandon();
}

bool HttpRequest::IsDone() const {
    return state && state->done.load(std::memory_order_acquire);
}

const HttpResult& HttpRequest::Result() const {
    static const HttpResult none{.error = "no request"};
    return IsDone() ? state->result : none;
}

// Does nothing for an empty, moved-from or finished request. Otherwise it sets the flag before it
// rings, so that the woken thread finds it; it does not wait for the transfer to end.
void HttpRequest::Abandon() {
    if (!state || IsDone())
        return;
    state->abandoned = true;
    if (const std::shared_ptr<State::Wakeup> wakeup = state->wakeup.lock()) {
        const std::lock_guard lock(wakeup->mutex);
        wakeup->Ring();
    }
}

} // namespace topsix::platform
