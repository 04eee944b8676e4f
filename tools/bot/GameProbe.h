#pragma once

#include "platform/core/Ref.h"

namespace hearthline {

class GameBoard;
class InScreenPopup;

/// What tools and tests look at in a running game. Each is empty or false before the play scene is there.
namespace GameProbe {

Ref<GameBoard> Board();
/// A level is built, the clouds are gone and the board takes input.
bool IsReady();
bool IsPaused();
/// The topmost popup, once it takes clicks.
Ref<InScreenPopup> ShownPopup();

}  // namespace GameProbe

}  // namespace hearthline
