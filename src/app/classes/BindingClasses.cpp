/*
 * Registers the binding types: sources first, then bases and events, then what acts on an index, a
 * toggle or a progress. Several includes are here without an entry below, because other functions
 * register their classes: AddAnimationClasses has RxAnimator and DeactiveAfter, and
 * AddCanvasClasses has Image and Text.
 */
#include "animation/RxAnimator.h"
#include "animation/effects/DeactiveAfter.h"
#include "app/classes/Classes.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/layout/LayoutGroup.h"
#include "platform/canvas/text/Text.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/drawables/FigureAnimator.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/drawables/ParticleSystem.h"
#include "platform/render/drawables/SpriteRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "ui/binding/TriggerLists.h"
#include "ui/binding/actions/IndexActiveActions.h"
#include "ui/binding/actions/IndexBindingMeshChange.h"
#include "ui/binding/actions/IndexLookActions.h"
#include "ui/binding/actions/IndexPlayActions.h"
#include "ui/binding/actions/IndexTextActions.h"
#include "ui/binding/actions/ProgressActions.h"
#include "ui/binding/actions/ToggleActions.h"
#include "ui/binding/sources/IndexBindingSource.h"
#include "ui/binding/sources/PlayerDataIndexChange.h"
#include "ui/binding/sources/ProgressBindingSource.h"
#include "ui/binding/sources/ToggleBindingSource.h"
#include "ui/text/MyCustomText.h"

namespace hearthline {

void AddBindingClasses() {
    // Several of these names have no include to match, such as ToggleFromIndexBindingSource, so
    // look through the headers under ui/binding/sources for them.
    AddClasses<IndexBindingSource, ProgressBindingSource, ToggleBindingSource, ToggleFromIndexBindingSource,
               ToggleCompositeBindingSource, PlayerDataIndexChangeScript>();
    // Types named as bases are registered here too, next to the classes that do the work.
    AddClasses<SourceIndexBinding, BaseIndexBinding, BaseToggleBinding, ToggleEvent>();
    // The longest list, drawn from several headers under ui/binding/actions. A new type in one of
    // those needs just its name here; one in a new header needs the include as well.
    AddClasses<BaseIndexBindingAction, IndexBindingSpriteChange, IndexBindingConditionSprite, IndexBindingColorChange,
               IndexBindingMaterialChange, IndexBindingMeshChange, IndexBindingPosition, IndexBindingSetActive,
               IndexBindingSetActiveList, AdsStateBindingAction, LazyLocatorIndexBindingAction, IndexBindingMusicPlay,
               IndexBindingTriggerAnimation, IndexBindingTextChange, IndexBindingTextList, ImageNumberText>();
    // ToggleBindingSetInteracable is the spelling of the class itself, so correcting it here alone
    // would not compile.
    AddClasses<ActiveByEvent, ToggleBindingSetActive, ToggleBindingSetInteracable, ToggleBindingChangeToggle,
               ToggleBindingColorChange, ToggleBindingSpriteChange, ToggleBindingMaterialChange,
               ToggleBindingTextChange, ToggleBindingPosition, ToggleBindingTrigger>();
    // SpriteScaleBinding is listed with the progress types, although its name lacks their prefix.
    AddClasses<ProgressImageFillBinding, ProgressImageResizeBinding, ProgressBlinkingBinding, SpriteScaleBinding>();
}

}  // namespace hearthline
