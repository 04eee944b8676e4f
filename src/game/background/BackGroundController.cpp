/*
 * Chooses one random index and applies it to both the backdrop material and the drifting items,
 * then scrolls the material every frame by raising a texture offset.
 */
#include "game/background/BackGroundController.h"

#include "framework/helpers/Hierarchy.h"
#include "framework/views/DisposableManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/reactive/Timers.h"
#include "platform/render/Material.h"
#include "platform/render/drawables/Drawable.h"

namespace hearthline {

void BackGroundController::Start() {
    instance = this;
    RandomBackgroundAndScrolling();
}

void BackGroundController::RandomBackgroundAndScrolling() {
    const int look = Random::NewGenerator().Next(SizeOf(Materials));
    BackgroundScroller1->Index = look;
    QuorlExtensions::SetActiveIndex(AsteroidControllers, look);
    At(AsteroidControllers, look)->StartMoving();

    // A copy of its own, so that scrolling does not alter the listed asset. Both renderers share
    // it and therefore move in step.
    _scrollMaterial = Asset<Material>::Make(*At(Materials, look));
    BackgroundScroller1->Renderer->material = _scrollMaterial;
    BackgroundScroller2->Renderer->material = _scrollMaterial;
    StartScrolling();
}

void BackGroundController::StartScrolling() {
    // Without this a second start would leave two subscriptions raising `OffsetY`, doubling the
    // speed.
    Stop();
    const auto scroll = [this] {
        OffsetY += Speed * SpeedScale * Time::Delta();
        // Scrolling can be started before a look has been chosen, when there is no material yet.
        if (_scrollMaterial) _scrollMaterial->textureOffset = {0, OffsetY};
    };
    // Tied to both the screen and this component, since the callback uses `this` and must end with
    // whichever goes first.
    _scrollingdDisposable =
        DisposableManager::AddToScreenChangeDisposable(Timers::EveryFrame().Subscribe(scroll)).AddTo(*this);
}

}  // namespace hearthline
