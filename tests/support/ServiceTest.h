#pragma once

#include "support/RuntimeTest.h"

#include <string>
#include <vector>

namespace hearthline {

/// A test of the game's services on their local providers.
class ServiceTest : public RuntimeTest {
protected:
    static constexpr const char* kRemoteUrl = "http://remote.test/values";

    /// Points the settings at a server that answers with this text. Call it before anything reads a setting.
    void ServeRemoteValues(const std::string& answer);
    /// Starts analytics and remote configuration, and runs until an immediate fetch is over.
    void StartAnalytics();

public:
    /// The journal, each event as "service name parameters" with empty parameters left out.
    static std::vector<std::string> Events();
};

}  // namespace hearthline
