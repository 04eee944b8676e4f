/*
 * Log lines are gathered in a member for tests to count, and printed at the end only if the test
 * failed.
 */
#include "support/LoggingTest.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace hearthline {

LoggingTest::LoggingTest() {
    Log::SetSink([this](LogLevel, std::string_view text) { log.emplace_back(text); });
}

LoggingTest::~LoggingTest() {
    // The sink holds a pointer to this object, so it is removed before the object goes away.
    Log::SetSink(nullptr);
    if (!HasFailure()) return;
    for (const std::string& line : log) std::printf("log: %s\n", line.c_str());
}

int LoggingTest::Logged(std::string_view text) const {
    const auto containsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(log.begin(), log.end(), containsText));
}

}  // namespace hearthline
