#pragma once

#include <string_view>

namespace hearthline {

class Host;
class PlaySession;

/// What a sensible player does. Each throws `PlayError` with the game's state when the game does not let them.
namespace Player {

/// An easy level without a lesson, whose win popup promotes other games.
inline constexpr int kPlainLevel = 4;

/// Leaves the save of a player who has come as far as this level, counted from 0.
void SaveAtLevel(Host& host, int level);

/// Taps a button of that name, if there is one that a finger can reach.
bool TryTap(PlaySession& session, std::string_view buttonName);

/// Closes whatever is in the way until a level runs.
void GetToRunningLevel(PlaySession& session);

/// Plays level after level for this long, taking the gift whenever there is one.
void PlayOn(PlaySession& session, double seconds);

/// Gets to a running level, starts it afresh from the pause popup and makes a link in it. No callback may have
/// failed in the whole session.
void ProvePlayable(PlaySession& session);

}  // namespace Player
}  // namespace hearthline
