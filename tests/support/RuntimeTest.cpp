#include "support/RuntimeTest.h"

#include "app/classes/Classes.h"
#include "platform/core/Guard.h"

#include <cstdio>

namespace hearthline {

RuntimeTest::RuntimeTest() {
    Log::SetSink([this](LogLevel, std::string_view text) { log.emplace_back(text); });
    AddAllClasses();
    runtime.emplace(host);
}

RuntimeTest::~RuntimeTest() {
    EXPECT_EQ(_earlierExceptions + ReportedExceptionCount(), expectedExceptions) << "exceptions in callbacks";
    runtime.reset();
    Log::SetSink(nullptr);
    if (!HasFailure()) return;
    for (const std::string& line : log) std::printf("log: %s\n", line.c_str());
}

void RuntimeTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->Step(kFrame);
}

void RuntimeTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / kFrame));
}

void RuntimeTest::Restart() {
    _earlierExceptions += ReportedExceptionCount();
    runtime.emplace(host);
}

int RuntimeTest::Logged(std::string_view text) const {
    const auto containsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(log.begin(), log.end(), containsText));
}

}  // namespace hearthline
