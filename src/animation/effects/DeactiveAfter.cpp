/*
 * Schedules `Return` afresh on each enable, dropping the call still pending.
 */
#include "animation/effects/DeactiveAfter.h"

namespace hearthline {

void DeactiveAfter::OnEnable() {
    CancelCalls("Return");
    CallLater("Return", DestroyAfter);
}

}  // namespace hearthline
