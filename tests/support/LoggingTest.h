#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

/// A test that collects the log, and prints it if the test fails.
class LoggingTest : public testing::Test {
protected:
    LoggingTest();
    ~LoggingTest() override;

    /// How many lines of the log contain the text.
    int Logged(std::string_view text) const;

    std::vector<std::string> log;
};

}  // namespace hearthline
