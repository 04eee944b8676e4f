#pragma once

#include "game/legacy/LegacyLevel.h"
#include "platform/core/Asset.h"
#include "platform/core/Color.h"

#include <vector>

namespace hearthline {

class Texture;

struct ColorCondition {
    int Below = 0;
    hearthline::Color Color;

    DESCRIBE_RECORD(ColorCondition, Below, Color)
};

/// How an editor of brick maps shows them.
struct EditorAssets {
    Asset<LevelGroup> Target;
    Vec2 TileSize{35, 35};
    Vec2 Spacing{3, 3};
    std::vector<Asset<Texture>> TileTextures;
    std::vector<Asset<Texture>> SpecialTextures;
    std::vector<Brick> Samples;
    std::vector<ColorCondition> ColorConditions;
    std::vector<Color> Colors = DefaultColors();

    /// The last of the leading conditions whose limit the value has reached, or 0.
    int GetIndex(int value) const;
    Color GetColor(int value) const { return At(ColorConditions, GetIndex(value)).Color; }

private:
    static std::vector<Color> DefaultColors();

    DESCRIBE_RECORD(EditorAssets, Target, TileSize, Spacing, TileTextures, SpecialTextures, Samples, ColorConditions,
                    Colors)
};

}  // namespace hearthline
