/*
 * Serves GET requests on a free local port from a thread of its own, with replies that the test
 * sets and can change while it runs. The handler copies the reply and records the request under
 * one mutex, which the test's accessors share. A flag releases the replies that would otherwise
 * never end, so that the destructor can join the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <thread>

namespace topsix {

namespace {

/// A certificate for 127.0.0.1 that signs itself, valid for an hour.
X509* SelfSigned(EVP_PKEY* key) {
    X509* certificate = X509_new();
    // Versions count from zero, so 2 means X.509 version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the key signs its own certificate. The caller has to
    // free the result.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
}

} // namespace

struct LoopbackServer::Server {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    std::unique_ptr<httplib::Server> http;
    int port = 0;
    std::thread thread;

    explicit Server(bool secure) {
        if (!secure) {
            http = std::make_unique<httplib::Server>();
            return;
        }
        key = EVP_EC_gen("P-256");
        certificate = SelfSigned(key);
        http = std::make_unique<httplib::SSLServer>(certificate, key);
    }
    ~Server() {
        // The server goes before the key and certificate it was given. Without https both are
        // null, which the free functions accept.
        http.reset();
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

LoopbackServer::LoopbackServer(bool secure) : server(std::make_unique<Server>(secure)), secure(secure) {
    server->http->Get(".*", [this](const httplib::Request& request, httplib::Response& answer) {
        Response wanted;
        {
            const std::lock_guard lock(mutex);
            const auto byPath = responsesByPath.find(request.path);
            // The reply is copied so that the lock is free before a silent or endless reply
            // starts; holding it would block other requests and the test.
            wanted = byPath != responsesByPath.end() ? byPath->second : response;
            targets.push_back(request.target);
            Headers& received = headers.emplace_back();
            for (const auto& [name, value] : request.headers) {
                std::string lower = name;
                for (char& c : lower)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // `emplace` leaves an existing name alone, so the first value of a repeated header
                // stays.
                received.emplace(lower, value);
            }
        }
        // Counted after recording, so a test that sees the hit also finds its target and headers.
        ++hits;
        if (wanted.reply == Reply::Silence) {
            // Looks at the flag every 5 ms, to let the destructor finish.
            while (!ending)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        }
        answer.status = wanted.status;
        if (wanted.reply == Reply::Endless) {
            answer.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
                static const std::string chunk(4096, ' ');
                // Sends blanks of 4096 bytes until the server ends or a write fails.
                return !ending && sink.write(chunk.data(), chunk.size());
            });
            return;
        }
        answer.set_content(wanted.body, "application/json");
    });
    // Binding comes before the thread, so the port is known when the constructor returns.
    server->port = server->http->bind_to_any_port("127.0.0.1");
    server->thread = std::thread([this] { server->http->listen_after_bind(); });
    // Waits until the server runs, so that a client can connect at once and a later stop takes
    // effect.
    while (!server->http->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Set before stopping, or a silent or endless handler would keep the join waiting.
    ending = true;
    server->http->stop();
    server->thread.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
    return (secure ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(server->port) + path;
}

void LoopbackServer::Answer(Response given) {
    const std::lock_guard lock(mutex);
    response = std::move(given);
}

void LoopbackServer::AnswerAt(const std::string& path, Response given) {
    const std::lock_guard lock(mutex);
    responsesByPath[path] = std::move(given);
}

std::vector<LoopbackServer::Headers> LoopbackServer::ReceivedHeaders() const {
    const std::lock_guard lock(mutex);
    return headers;
}

std::vector<std::string> LoopbackServer::Targets() const {
    const std::lock_guard lock(mutex);
    return targets;
}

} // namespace topsix
