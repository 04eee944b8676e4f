#pragma once

#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/graphics/Sprite.h"

#include <vector>

namespace hearthline {

class RandomGenerator;

/// Scraps of paper that are shot up from both sides of its rectangle when it is enabled, and then keep drifting down.
/// Their flight is a function of real time, so they cost nothing unless they are drawn.
class Confetti : public Graphic {
public:
    Asset<Sprite> scrap;
    std::vector<Color> colors{kWhite};
    int burstCount = 90;
    int driftCount = 30;
    float scrapSize = 18;

    void OnEnable() override;
    void Paint(Painter& painter, const Rect& area) override;

private:
    void PaintScrap(Painter& painter, Vec2 center, float age, RandomGenerator& chance) const;

    double _startTime = 0;

    DESCRIBE(Confetti, Graphic, scrap, colors, burstCount, driftCount, scrapSize)
};

}  // namespace hearthline
