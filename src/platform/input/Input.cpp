/*
 * Answers from the frame that the current host's `InputQueue` last dealt out, so answers change
 * when `NextFrame` runs, not when an event comes in.
 */
#include "platform/input/Input.h"

#include "platform/host/Host.h"

#include <algorithm>

namespace hearthline::Input {

namespace {

const InputFrame& Frame() {
    return Host::Current().input.Frame();
}

}  // namespace

glm::vec2 PointerPosition() {
    return Frame().position;
}

bool PointerPressed() {
    return Frame().pressed;
}

bool PointerHeld() {
    return Frame().held;
}

bool PointerReleased() {
    return Frame().released;
}

bool PointerCancelled() {
    return Frame().cancelled;
}

bool KeyPressed(Key key) {
    const std::vector<Key>& keys = Frame().keys;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The string belongs to the frame and is replaced by `NextFrame`; copy it to keep it longer.
const std::string& TypedText() {
    return Frame().text;
}

}  // namespace hearthline::Input
