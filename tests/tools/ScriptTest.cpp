/*
 * Runs small play scripts that must fail and checks that the error text says what was wrong.
 */
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using ScriptTest = PlayTest;

TEST_F(ScriptTest, AFailedOrMalformedCommandNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\nfly", "line 3: fly: no such command"},
        {"wait", "wrong number of arguments"},
        {"wait soon", "is not a number"},
        {"expect weather fine", "no field weather"},
        {"until exceptions 1 0.1", "exceptions is \"0\""},
        {"tap btn_nowhere", "no visible object"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Play(row.first); }, testing::ThrowsMessage<PlayError>(testing::HasSubstr(row.second)));
    }
}

}  // namespace
}  // namespace hearthline
