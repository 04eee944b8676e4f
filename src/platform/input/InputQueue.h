#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace hearthline {

/// The keys that the game listens to.
enum class Key { A, D, S, Backspace, Enter };

/// What the player did, as one frame sees it.
struct InputFrame {
    glm::vec2 position{0};
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool cancelled = false;
    std::vector<Key> keys;
    std::string text;
};

/// Takes a host's input as it comes and deals it out to frames.
///
/// A press and a release each get a frame of their own, so a whole swipe made between two frames is still seen as
/// a press, a move and a release. Positions are pixels from the bottom left.
class InputQueue {
public:
    /// Cancels the press before it, if that was never released.
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release();
    /// Ends a press that the player did not finish: the touch or the focus was lost.
    void Cancel();
    void PressKey(Key key);
    void Type(std::string_view text);

    /// Whether the pointer is down once everything queued has been dealt out.
    bool IsDown() const { return _down; }

    void NextFrame();
    const InputFrame& Frame() const { return _frame; }

private:
    enum class Action { Press, Move, Release, Cancel };

    struct Event {
        Action action;
        glm::vec2 position;
    };

    void Apply(const Event& event);
    void End(Action action);

    std::vector<Event> _events;
    std::vector<Key> _keys;
    std::string _text;
    glm::vec2 _position{0};
    bool _down = false;
    InputFrame _frame;
};

}  // namespace hearthline
