#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <string_view>

namespace hearthline {

class Component;
class GameBoard;

/// Makes a player's gestures with the host's pointer, running the frames that they take.
class Finger {
public:
    explicit Finger(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// Presses at one point of the screen, moves straight to another and lets go.
    void Stroke(Vec2 from, Vec2 to) const;
    /// False, and nothing done, unless a click on the middle of the element would reach it.
    bool TryTap(const Component& element) const;
    bool TryTap(std::string_view objectName) const;

    /// These throw `IndexOutOfRangeError` for a house that the board does not have.
    void Drag(const GameBoard& board, int from, int to) const;
    /// Swipes across the middle of the line between two houses.
    void Cut(const GameBoard& board, int from, int to) const;
    /// Swipes across it wherever that spares the player's other links best.
    void CutWithCare(const GameBoard& board, int from, int to) const;

    void RunFrame() const { _runFrame(); }

private:
    std::function<void()> _runFrame;
};

}  // namespace hearthline
