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
    /// The same strip again, faint, where a house stands in front of it.
    Ref<MeshRenderer> throughHouses;
    /// Half the width of the strip.
    float width = 1;
    Color blockedColor;
    Ref<HouseView> FromHouse;
    Ref<HouseView> ToHouse;
    /// From the start to the end.
    Vec3 vec;

    void Return() override;

    void UpdatePath(Vec3 from, Vec3 to);
    /// Beside an opposite link, each keeps to its own side of the way, so that neither hides the other.
    void Redraw(bool besideTwin);
    void SetColor(int owner, bool drag);
    void SetValid(bool valid);

    void Test();

private:
    void createMesh(float length, float aside = 0);
    /// Puts the people of this way on the middle of its strip.
    void PlacePeople(float aside) const;
    void Paint(Color color) const;

    Color _color;
    /// Its own, and reshaped in place, as a drag redraws it in every frame.
    Asset<Mesh> _strip;

    DESCRIBE(PathView, BaseTowerGameView, meshFilter, meshRenderer, bullEyeFrom, bullEyeTo, throughHouses, width,
             blockedColor)
    COMMANDS(Test)
};

}  // namespace hearthline
