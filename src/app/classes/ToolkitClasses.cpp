/*
 * Registers backgrounds with parallax, camera and guide-line layout, the legacy level types and
 * the sorting-order components. ParalaxItem and GuidLineItem are spelled as their types are
 * declared, unlike the neighbouring ParallaxController and GuideLine, so a search by the usual
 * spelling misses them.
 */
#include "app/classes/Classes.h"
#include "game/background/BackGroundController.h"
#include "game/grid/TextureCreatorScript.h"
#include "game/layout/CameraSetup.h"
#include "game/layout/GuideLine.h"
#include "game/legacy/EditorAssets.h"
#include "game/legacy/LevelReader.h"
#include "platform/canvas/graphics/Sprite.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/drawables/SpriteRenderer.h"
#include "ui/sorting/SortingOrder.h"

namespace hearthline {

void AddToolkitClasses() {
    AddClasses<BackGroundController, BackgroundScroller, ParallaxController, ParalaxItem>();
    AddClasses<CameraSetup, GuideLine, GuidLineItem, TextureCreatorScript>();
    AddClasses<EditorAssets, LevelGroup, LevelReader>();
    AddClasses<SortingOrder, SortingOrderComponent, RendererOrderer>();
}

}  // namespace hearthline
