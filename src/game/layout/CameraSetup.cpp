/*
 * Arranges items in centred rows and sets the camera's size to match. `Setup` picks a table by
 * screen shape and an entry by item count, and `TestSetup` applies it to the scene. The layout
 * last applied through the table stays in `currentTest`, which `SetupKeepPosition` draws on and
 * `SaveCurrent` writes back.
 */
#include "game/layout/CameraSetup.h"

#include "framework/helpers/Hierarchy.h"
#include "platform/core/Errors.h"
#include "platform/render/Camera.h"

namespace hearthline {

std::vector<CameraSetupData>& CameraSetup::Data() {
    constexpr float kNarrowestWide = 0.51F;
    return Camera::Main()->Aspect() < kNarrowestWide ? data2310 : data169;
}

void CameraSetup::Setup(int nTube, bool /*active*/) {
    // One item uses entry 0. The `LL` makes the subtraction 64 bits wide, so it cannot overflow an
    // `int`.
    const CameraSetupData layout = At(Data(), nTube - 1LL);
    TestSetup(layout);
    currentTest = layout;
}

void CameraSetup::SetupKeepPosition(int nTube) {
    // This is a copy, so the changes below leave the table entry as it was.
    CameraSetupData layout = At(Data(), nTube - 1LL);
    layout.space = currentTest.space;
    layout.addY = currentTest.addY;
    layout.cameraSize = currentTest.cameraSize;
    TestSetup(layout);
    currentTest = layout;
}

void CameraSetup::TestSetup(const CameraSetupData& input) {
    // Hiding all items first clears those that a larger layout left visible; `items` must hold at
    // least as many as the layout places.
    QuorlExtensions::SetActive(items, false);
    targetCamera->orthographicSize = input.cameraSize;
    const std::vector<Vec3> positions = GetPositions(input);
    for (int i = 0; i < SizeOf(positions); ++i) {
        Transform& item = *At(items, i);
        item.Object().SetActive(true);
        item.SetLocalPosition(positions[i]);
    }
}

void CameraSetup::SaveCurrent() {
    std::vector<CameraSetupData>& table = Data();
    const int count = currentTest.row0 + currentTest.row1 + currentTest.row2;
    // Saving 5 items into a table of 2 adds entries 2 to 4, all filled with the current layout. An
    // existing entry is simply overwritten.
    if (SizeOf(table) < count) table.resize(count, currentTest);
    At(table, count - 1) = currentTest;
}

std::vector<Vec3> CameraSetup::GetPositions(const CameraSetupData& input) {
    std::vector<Vec3> positions;
    float y = input.addY;
    for (const int count : {input.row0, input.row1, input.row2}) {
        for (int i = 0; i < count; ++i) {
            // Centres the row on x = 0: with a spacing of 2, three items sit at -2, 0 and 2, and
            // two at -1 and 1.
            positions.emplace_back(input.space.x * static_cast<float>(2 * i - (count - 1)) / 2, y, 0);
        }
        // An empty row still takes up its height.
        y -= input.space.y;
    }
    return positions;
}

}  // namespace hearthline
