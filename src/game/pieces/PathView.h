#pragma once

#include "game/houses/BaseTowerGameView.h"
#include "platform/core/Color.h"

namespace hearthline {

class HouseView;
class Mesh;
class MeshFilter;
class MeshRenderer;

/// A link, drawn as a flat strip between two houses.
class PathView : public BaseTowerGameView {
public:
    Ref<MeshFilter> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    Ref<MeshRenderer> bullEyeFrom;
    Ref<MeshRenderer> bullEyeTo;
    /// Half the width of the strip.
    float width = 1;
    Color blockedColor;
    Ref<HouseView> FromHouse;
    Ref<HouseView> ToHouse;
    /// From the start to the end.
    Vec3 vec;

    void Return() override;

    void UpdatePath(Vec3 from, Vec3 to);
    /// At half length, two opposite links meet in the middle.
    void Redraw(bool half);
    void SetColor(int owner, bool drag);
    void SetValid(bool valid);

    void Test();

private:
    void createMesh(float length);

    Color _color;
    /// Its own, and reshaped in place, as a drag redraws it in every frame.
    Asset<Mesh> _strip;

    DESCRIBE(PathView, BaseTowerGameView, meshFilter, meshRenderer, bullEyeFrom, bullEyeTo, width, blockedColor)
    COMMANDS(Test)
};

}  // namespace hearthline
