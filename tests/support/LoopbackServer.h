#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace hearthline {

/// A real HTTP server on a free port of this machine.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// The address of a path, which is "not found" until it is served.
    std::string Url(const std::string& path) const;
    /// Answers the path with this body from now on, and gives its address.
    std::string Serve(const std::string& path, std::string body, std::chrono::milliseconds delay = {});

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace hearthline
