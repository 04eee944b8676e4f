/*
 * Checks how Time::Hold objects stop game time and what becomes of a scale that is set while they
 * exist.
 */
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <optional>

namespace hearthline {
namespace {

double GameSecondsIn(double realSeconds) {
    // The clock belongs to the whole process, so only the difference is meaningful.
    const double before = Time::Now();
    Time::Advance(realSeconds);
    return Time::Now() - before;
}

TEST(TimeTest, HoldsStackAndTheScaleSetMeanwhileAppliesWhenTheLastHasGone) {
    Time::SetScale(0.5F);
    // Optionals let the test end each hold at a chosen moment.
    std::optional<Time::Hold> first{std::in_place};
    std::optional<Time::Hold> second{std::in_place};
    // Replaces the 0.5 from before the holds, but has no effect until both are gone.
    Time::SetScale(1);
    EXPECT_EQ(GameSecondsIn(0.05), 0);

    first.reset();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(GameSecondsIn(0.05), 0);

    second.reset();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_DOUBLE_EQ(GameSecondsIn(0.05), 0.05);

    // A hold over stopped time leaves it stopped.
    Time::SetScale(0);
    { const Time::Hold hold; }
    EXPECT_EQ(Time::Scale(), 0);
    // Other tests in the process share this scale.
    Time::SetScale(1);
}

}  // namespace
}  // namespace hearthline
