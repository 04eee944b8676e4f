/*
 * Registers the classes of the playing field in four calls: the game root and board, the houses
 * and figures, the tutorial, and the location and HUD types. Background, layout and level-reading
 * types are in AddToolkitClasses instead, and the level blocks in AddWidgetClasses, so look there
 * before adding a class that seems to be absent here.
 */
#include "animation/RxAnimator.h"
#include "app/classes/Classes.h"
#include "data/ads/AdsItemView.h"
#include "data/databases/GamePlaySettings.h"
#include "data/databases/LevelDatabase.h"
#include "framework/pools/PoolManager.h"
#include "game/board/GameBoard.h"
#include "game/board/QuantityStatusController.h"
#include "game/flow/GameRoot.h"
#include "game/houses/HouseShadowController.h"
#include "game/houses/MaterialDictionary.h"
#include "game/hud/CopyPosititionFromCanvasToWorld.h"
#include "game/hud/HUDTextFx.h"
#include "game/hud/HealthBar.h"
#include "game/hud/HudShowcase.h"
#include "game/hud/LocationManager.h"
#include "game/hud/SlotMachineCharacter.h"
#include "game/hud/SlotMachineText.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "game/layout/GuideLine.h"
#include "game/tutorial/CanvasMarker.h"
#include "game/tutorial/HollowScreenByPosition.h"
#include "game/tutorial/TutElements.h"
#include "game/tutorial/TutorialAdsItem.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/render/drawables/FigureAnimator.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/picking/Colliders.h"
#include "ui/binding/BaseToggleBindingAction.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void AddGameClasses() {
    // GameBoardTest is listed beside GameBoard, so test types are registered by the same route as
    // the others.
    AddClasses<GameRoot, GameBoard, GameBoardTest, QuantityStatusController>();
    AddClasses<HouseView, FloorView, HouseShadowController, MaterialDictionary, HumanView, PathView, ImpedimentView>();
    AddClasses<TutHand, TutMask, TutText, CanvasMarker, TutorialAdsItem, HollowScreenByPosition>();
    // CopyPosititionFromCanvasToWorld is spelled as its type is declared; the entry has to follow
    // that spelling to compile.
    AddClasses<LocationItem, LocationManager, HUDTextFx, TextBindingFrom3DToCanvas, TextBindingFrom3DToCanvasTest,
               CopyPosititionFromCanvasToWorld, SlotMachineText, SlotMachineCharacter, HealthBar, HudShowcase>();
}

}  // namespace hearthline
