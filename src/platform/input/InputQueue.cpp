/*
 * Spreads pointer events over frames: they wait in `_events`, and `NextFrame` applies the oldest
 * one to the frame. Keys and text are not spread but go to the next frame all together. `_down`
 * and `_position` follow the newest event, so they can be ahead of the frame.
 */
#include "platform/input/InputQueue.h"

namespace hearthline {

void InputQueue::Press(glm::vec2 position) {
    Cancel();
    // The press carries its own position, so a move waiting just before it would only cost a
    // frame.
    if (!_events.empty() && _events.back().action == Action::Move) _events.pop_back();
    _events.push_back({Action::Press, position});
    _position = position;
    _down = true;
}

void InputQueue::Move(glm::vec2 position) {
    if (position == _position) return;

    // Moves in a row shrink to the latest, so a long drag does not lag behind.
    if (!_events.empty() && _events.back().action == Action::Move) _events.pop_back();
    _events.push_back({Action::Move, position});
    _position = position;
}

void InputQueue::Release() {
    End(Action::Release);
}

void InputQueue::Cancel() {
    End(Action::Cancel);
}

void InputQueue::PressKey(Key key) {
    _keys.push_back(key);
}

void InputQueue::Type(std::string_view text) {
    _text += text;
}

void InputQueue::NextFrame() {
    _frame.keys.swap(_keys);
    _frame.text.swap(_text);
    _keys.clear();
    _text.clear();

    _frame.pressed = false;
    _frame.released = false;
    _frame.cancelled = false;
    // Without an event, `held` and the position stay as they were.
    if (_events.empty()) return;

    Apply(_events.front());
    _events.erase(_events.begin());
}

void InputQueue::Apply(const Event& event) {
    _frame.position = event.position;
    _frame.pressed = event.action == Action::Press;
    _frame.cancelled = event.action == Action::Cancel;
    _frame.released = event.action == Action::Release || _frame.cancelled;
    // A queued press and release give one frame with `pressed` and `held`, then one with only
    // `released`.
    _frame.held = (_frame.held || _frame.pressed) && !_frame.released;
}

void InputQueue::End(Action action) {
    if (!_down) return;

    _events.push_back({action, _position});
    _down = false;
}

}  // namespace hearthline
