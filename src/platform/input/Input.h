#pragma once

#include "platform/input/InputQueue.h"

/// What the player does in this frame. The pointer is the mouse with its first button, or the first finger.
namespace hearthline::Input {

/// In pixels from the bottom left.
glm::vec2 PointerPosition();
bool PointerPressed();
/// From the frame of the press up to the one before the release, which is always a later frame.
bool PointerHeld();
bool PointerReleased();
/// Whether this frame's release is a lost touch or a lost focus, which should end a drag without acting on it.
bool PointerCancelled();

bool KeyPressed(Key key);
const std::string& TypedText();

}  // namespace hearthline::Input
