#include "framework/pools/EffectEntityView.h"

#include "animation/RxAnimator.h"
#include "animation/audio/RxAudioManager.h"
#include "framework/timing/Timers.h"
#include "ui/binding/Bindings.h"

namespace hearthline {

void EffectEntityView::OnEnable() {
    RxAudioManager::Play(SoundEnum, PlaySoundAfter);
}

void EffectEntityView::OnRent() {
    BasePoolItem::OnRent();

    // The timer of a rent that ended early must not cut this one short.
    _returnTimer.Dispose();
    if (DestroyAfter > 0) _returnTimer = DisposeWith(QuorlExtensions::Timer(DestroyAfter, [this] { Return(); }), *this);
    if (RxAnimator) RxAnimator->Animator_InThenOut();
}

void EffectEntityView::SetIndex(int index) {
    QuorlExtensions::OnChangedAll(Actions, index);
}

}  // namespace hearthline
