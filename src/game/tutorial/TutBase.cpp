/*
 * Passes each step on to `others` before it shows or hides itself and applies the step.
 */
#include "game/tutorial/TutBase.h"

namespace hearthline {

void TutBase::StartTut(int step) {
    for (const Ref<TutBase>& other : others) other->StartTut(step);

    Object().SetActive(step >= 0);
    if (step >= 0) OnTut(step);
}

}  // namespace hearthline
