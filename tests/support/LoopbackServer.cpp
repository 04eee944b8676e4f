/*
 * A small HTTP server runs on its own thread and answers from a map of pages that tests fill while
 * it runs. Serve and Answer share that map under one mutex, and a path that is not in it gets a
 * 404.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace hearthline {

struct LoopbackServer::State {
    struct Page {
        std::string body;
        std::chrono::milliseconds delay;
    };

    void Answer(const httplib::Request& request, httplib::Response& response) {
        constexpr int kNotFound = 404;

        const std::scoped_lock lock(mutex);
        const auto page = pages.find(request.path);
        if (page == pages.end()) {
            response.status = kNotFound;
            return;
        }
        // The lock is held through the delay, which keeps the page valid but also makes other
        // requests and calls to Serve wait for it.
        std::this_thread::sleep_for(page->second.delay);
        response.set_content(page->second.body, "application/octet-stream");
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Page> pages;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    _state->server.Get(".*", [this](const auto& request, auto& response) { _state->Answer(request, response); });
    // Binding happens before the thread starts, so the port is known and a failure throws with no
    // thread to join.
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("No loopback port is free");

    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    // A server that is not running yet cannot be stopped.
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    _state->server.stop();
    // The thread uses the state, so it must have ended before the state is freed; stop is what
    // makes its listening call return.
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, std::chrono::milliseconds delay) {
    const std::scoped_lock lock(_state->mutex);
    _state->pages[path] = {std::move(body), delay};
    return Url(path);
}

}  // namespace hearthline
