#pragma once

#include "framework/events/GameActionEvent.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

namespace hearthline {

class ScreenRoot;

/// A test of the interface without a game behind it: the game actions are only recorded.
class UiTest : public RuntimeTest {
protected:
    /// Long enough for any popup to load and move in, or to move out.
    static constexpr double kSettled = 1.5;

    UiTest();

    /// The databases and the kernel scene, for components that need no more.
    void LoadKernel();
    /// The game's own interface, or one whose template text starts from it.
    ScreenRoot& LoadRoot(std::string_view json = R"({"template": "Templates/Ui/Root"})");

    /// The first object of that name, an active one if there is any.
    static SceneObject& Find(std::string_view name);
    static bool IsShown(std::string_view name);
    static std::string LabelOf(std::string_view name);

    template <class T>
    static T& Find(std::string_view name) {
        return *Find(name).GetComponent<T>();
    }

    /// Presses and releases the pointer where the object is, whatever covers it.
    void Tap(std::string_view name);
    void Drag(Vec2 from, Vec2 by);

    std::vector<GameActionEvent> actions;
};

}  // namespace hearthline
