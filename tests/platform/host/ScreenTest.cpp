/*
 * Checks from which proportions a screen counts as being on its side, once the insets are taken
 * off.
 */
#include "platform/host/Screen.h"

#include <gtest/gtest.h>

namespace hearthline {
namespace {

TEST(ScreenTest, OnlyTheSafeAreaDecidesWhetherTheScreenIsOnItsSide) {
    const struct {
        glm::vec2 size;
        Insets insets;
        bool isOnItsSide;
    } cases[] = {
        {{1300, 1000}, {}, true},
        {{1200, 1000}, {}, false},
        {{1000, 1300}, {}, false},
        {{1300, 1000}, {.left = 200}, false},
        {{1300, 1000}, {.right = 200}, false},
        {{1500, 1300}, {.top = 300}, true},
        {{1500, 1300}, {.bottom = 300}, true},
    };
    for (const auto& [size, insets, isOnItsSide] : cases) {
        EXPECT_EQ(Screen::IsOnItsSide(size, insets), isOnItsSide)
            << size.x << "x" << size.y << " inset " << insets.left << "," << insets.right << "," << insets.top << ","
            << insets.bottom;
    }
}

}  // namespace
}  // namespace hearthline
