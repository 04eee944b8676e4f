/*
 * Passes an on/off value down a tree of scripts, each acting on its own target after its `Others`
 * have been started.
 */
#include "animation/effects/BooleanActionScripts.h"

#include "animation/timeline/RxFrameAnimationScript.h"
#include "platform/render/drawables/SpriteRenderer.h"

namespace hearthline {

void BaseBooleanActionScript::StartAction(bool value) {
    // Runs depth first: an entry's own `Others` are started before the next entry here.
    for (const Ref<BaseBooleanActionScript>& other : Others) other->StartAction(value);
}

void ActiveTriggerBooleanActionScript::StartAction(bool value) {
    BaseBooleanActionScript::StartAction(value);
    if (value) {
        AnimData->PlayOnce(0);
    } else {
        AnimData->PlayReverseOnce(0);
    }
}

void ChangeSpriteBooleanActionScript::StartAction(bool value) {
    BaseBooleanActionScript::StartAction(value);
    // Tested after the value is passed on, so ignoring this script still reaches the others.
    if (!IgnoreThis) Target->sprite = value ? SpriteOn : SpriteOff;
}

}  // namespace hearthline
