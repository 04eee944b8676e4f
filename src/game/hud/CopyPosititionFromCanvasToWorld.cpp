/*
 * Copies this object's position to the target once at start and again on each `copy` command; it
 * does not follow later movement.
 */
#include "game/hud/CopyPosititionFromCanvasToWorld.h"

namespace hearthline {

void CopyPosititionFromCanvasToWorld::Start() {
    copy();
    if (DisableOnStart) Object().SetActive(false);
}

void CopyPosititionFromCanvasToWorld::copy() {
    Target->SetPosition(GetTransform().Position());
}

}  // namespace hearthline
