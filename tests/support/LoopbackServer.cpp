#include "support/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace topsix {

struct LoopbackServer::Server {
    httplib::Server http;
    int port = 0;
    std::thread thread;
};

LoopbackServer::LoopbackServer() : server(std::make_unique<Server>()) {
    server->http.Get(".*", [this](const httplib::Request& request, httplib::Response& answer) {
        Response wanted;
        {
            const std::lock_guard lock(mutex);
            wanted = response;
            targets.push_back(request.target);
        }
        ++hits;
        if (wanted.reply == Reply::Silence) {
            while (!ending)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        }
        answer.status = wanted.status;
        if (wanted.reply == Reply::Endless) {
            answer.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
                static const std::string chunk(4096, ' ');
                return !ending && sink.write(chunk.data(), chunk.size());
            });
            return;
        }
        answer.set_content(wanted.body, "application/json");
    });
    server->port = server->http.bind_to_any_port("127.0.0.1");
    server->thread = std::thread([this] { server->http.listen_after_bind(); });
    while (!server->http.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    ending = true;
    server->http.stop();
    server->thread.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server->port) + path;
}

void LoopbackServer::Answer(Response given) {
    const std::lock_guard lock(mutex);
    response = std::move(given);
}

std::vector<std::string> LoopbackServer::Targets() const {
    const std::lock_guard lock(mutex);
    return targets;
}

} // namespace topsix
