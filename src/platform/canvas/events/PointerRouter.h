#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace hearthline {

class SceneObject;

/// Turns the pointer into clicks and drags on the canvases.
namespace PointerRouter {

/// The object of the frontmost graphic that catches the pointer at this screen point; empty over the bare scene.
Ref<SceneObject> HitAt(Vec2 screenPoint);
/// The object whose handlers a click at this screen point would reach.
Ref<SceneObject> ClickTargetAt(Vec2 screenPoint);
/// Whether an object is active and lies on a canvas that is shown.
bool IsShown(const SceneObject& object);
/// The middle of an object's rectangle on the screen.
Vec2 ScreenCenterOf(const SceneObject& object);

/// The object that a release would click now.
Ref<SceneObject> Pressed();
/// The object that was last pressed, which takes typed text.
Ref<SceneObject> Focused();

/// Delivers this frame's events. Only the runtime calls it.
void Dispatch();

}  // namespace PointerRouter

}  // namespace hearthline
