/*
 * Registers the animation types, in calls that follow the folders under animation. The types are
 * template arguments, so a misspelt name or a forgotten include stops the build, whereas a class
 * left off the lists goes unnoticed by the compiler.
 */
#include "animation/ListActionScriptInvoker.h"
#include "animation/RxAnimator.h"
#include "animation/animators/RxAnimatorSetActive.h"
#include "animation/animators/RxIdleAnimator.h"
#include "animation/animators/RxImageFillAnimator.h"
#include "animation/animators/RxResizeAnimator.h"
#include "animation/animators/RxSequenceAnimator.h"
#include "animation/audio/ParticleSoundScript.h"
#include "animation/audio/RxAudioManager.h"
#include "animation/effects/BooleanActionScripts.h"
#include "animation/effects/DeactiveAfter.h"
#include "animation/effects/DelayActiveScript.h"
#include "animation/effects/EasedTweenScripts.h"
#include "animation/effects/MaterialChangeScript.h"
#include "animation/effects/ProgressFill.h"
#include "animation/effects/RotateScript.h"
#include "animation/effects/TriggerScripts.h"
#include "animation/effects/UVLerp.h"
#include "animation/skeleton/RxSkeletonPlay.h"
#include "animation/timeline/RxFrameAnimationScript.h"
#include "animation/timeline/ScriptAnimationGroup.h"
#include "app/classes/Classes.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Texture.h"
#include "platform/render/drawables/SpriteRenderer.h"

namespace hearthline {

void AddAnimationClasses() {
    AddClasses<RxAnimator, ListActionScriptInvoker, RxAnimatorSetActive, RxIdleAnimator, RxImageFillAnimator,
               RxResizeAnimator, RxSequenceAnimator>();
    AddClasses<RxAudioManager, ParticleSoundScript>();
    // BaseTriggerScript is not in the list: its Trigger is pure virtual, so no object of that
    // class itself can exist. Image, RawImage and SpriteRenderer are included because headers such
    // as ProgressFill.h only declare them; AddCanvasClasses registers the first two.
    AddClasses<ActiveTriggerBooleanActionScript, ChangeSpriteBooleanActionScript, DeactiveAfter, DelayActiveScript,
               EasedTweenAnimationScript, EasedTweenOnEnable, MaterialChangeScript, TestMateral, ProgressFill,
               RotateScript, ParticleTriggerScript, UVLerp>();
    // SkeletonClipSet is a record and not a component, but Skeleton refers to it as an asset.
    // SkeletonClip and BoneCurve are held by value inside it and have no entry here.
    // RxSkeletonPlay.h brings in the first two types.
    AddClasses<Skeleton, SkeletonClipSet, RxSkeletonPlay>();
    // PlayAnimationScript has an empty PlayAnimation and not a pure one, so it can be an entry as
    // well as a base. It is declared in RxFrameAnimationScript.h.
    AddClasses<PlayAnimationScript, RxFrameAnimationScript, ScriptAnimationItem, ScriptAnimationGroup>();
}

}  // namespace hearthline
