#pragma once

#include "game/background/ParallaxController.h"

#include <vector>

namespace hearthline {

class Drawable;
class Material;

/// One of the two surfaces that show the background.
class BackgroundScroller : public Component {
public:
    Ref<Drawable> Renderer;
    /// The look that was chosen for it.
    int Index = 0;

    DESCRIBE(BackgroundScroller, Component, Renderer, Index)
};

/// Picks one of several looks for the backdrop, slides its pattern and starts that look's drifting items.
class BackGroundController : public Component {
public:
    static inline Ref<BackGroundController> instance;

    Ref<ParallaxController> CloudController;
    /// One for each of `Materials`.
    std::vector<Ref<ParallaxController>> AsteroidControllers;
    std::vector<Asset<Material>> Materials;
    Asset<Material> WorldMapMaterial;
    Ref<BackgroundScroller> BackgroundScroller1;
    Ref<BackgroundScroller> BackgroundScroller2;
    /// Texture offset per second.
    float Speed = 0.1F;
    float SpeedScale = 1;
    float OffsetY = 0;

    void Start() override;

    void RandomBackgroundAndScrolling();
    void StartScrolling();
    void Stop() { _scrollingdDisposable.Dispose(); }

private:
    Asset<Material> _scrollMaterial;
    Subscription _scrollingdDisposable;

    DESCRIBE(BackGroundController, Component, CloudController, AsteroidControllers, Materials, WorldMapMaterial,
             BackgroundScroller1, BackgroundScroller2, Speed, SpeedScale, OffsetY)
    COMMANDS(RandomBackgroundAndScrolling, StartScrolling, Stop)
};

}  // namespace hearthline
