/*
 * Screens are loaded without playing through the game, and input is given as a player would, by
 * pointer on the host. Game actions are recorded from construction on, so tests can check what a
 * tap set off.
 */
#include "support/UiTest.h"
#include "data/databases/DatabaseLoader.h"
#include "framework/events/SubjectController.h"
#include "platform/canvas/events/PointerRouter.h"
#include "platform/canvas/text/Text.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

UiTest::UiTest() {
    SubjectController::OnGameActionEvent().Subscribe([this](GameActionEvent action) { actions.push_back(action); });
}

void UiTest::LoadKernel() {
    DatabaseLoader::Load();
    SceneLoader::LoadKernel();
    RunFrames(5);
}

ScreenRoot& UiTest::LoadRoot(std::string_view json) {
    LoadKernel();
    ScreenRoot& root = Build<ScreenRoot>(json);
    root.InitGame();
    root.Object().Find("Covers/Cloud")->SetActive(false);
    RunSeconds(1);
    return root;
}

// An active object wins over a hidden one of the same name. The name must exist, as the fallback
// is dereferenced unchecked.
SceneObject& UiTest::Find(std::string_view name) {
    const Ref<SceneObject> active = Scenes::Find(name, Inactive::Skip);
    return active ? *active : *Scenes::Find(name);
}

bool UiTest::IsShown(std::string_view name) {
    return static_cast<bool>(Scenes::Find(name, Inactive::Skip));
}

std::string UiTest::LabelOf(std::string_view name) {
    return Find<Label>(name).text;
}

void UiTest::Tap(std::string_view name) {
    host.input.Press(PointerRouter::ScreenCenterOf(Find(name)));
    host.input.Release();
    RunFrames(2);
}

void UiTest::Drag(Vec2 from, Vec2 by) {
    constexpr int kSteps = 10;

    host.input.Press(from);
    // This frame lets the press be seen at its starting point before the pointer moves.
    RunFrames();
    for (int step = 1; step <= kSteps; ++step) {
        // Each position is worked out from the start, so a drag by 100 pixels moves 10 a frame and
        // ends exactly at its target.
        host.input.Move(from + by * (static_cast<float>(step) / kSteps));
        RunFrames();
    }
    host.input.Release();
    RunFrames();
}

}  // namespace hearthline
