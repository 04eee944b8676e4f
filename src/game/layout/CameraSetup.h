#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class Camera;

/// Up to three centred rows of items, and the camera size that shows them.
struct CameraSetupData {
    int row0 = 0;
    int row1 = 0;
    int row2 = 0;
    /// Between the items of a row, and between the rows.
    Vec2 space;
    /// The height of the first row.
    float addY = 0;
    float cameraSize = 0;
    std::vector<Vec3> overrideTubePositions;

    DESCRIBE_RECORD(CameraSetupData, row0, row1, row2, space, addY, cameraSize, overrideTubePositions)
};

/// Places items and sizes a camera from a table of layouts, whose entry k is for k + 1 items.
class CameraSetup : public Component {
public:
    CameraSetupData currentTest;
    Ref<Camera> targetCamera;
    std::vector<CameraSetupData> data169;
    /// For screens narrower than 0.51.
    std::vector<CameraSetupData> data2310;
    std::vector<Ref<Transform>> items;

    /// The table for this screen.
    std::vector<CameraSetupData>& Data();
    void Setup(int nTube, bool active = false);
    /// Takes only the rows from the table, and keeps the present spacing and camera size.
    void SetupKeepPosition(int nTube);
    void TestSetup(const CameraSetupData& input);
    /// Stores `currentTest` in the table.
    void SaveCurrent();

    static std::vector<Vec3> GetPositions(const CameraSetupData& input);

    DESCRIBE(CameraSetup, Component, currentTest, targetCamera, data169, data2310, items)
    COMMANDS(Setup, SetupKeepPosition, SaveCurrent)
};

}  // namespace hearthline
