#pragma once

#include <string>

namespace hearthline {

class PlaySession;

/// What a script can see of the game.
namespace PlayState {

/// Every field, as one line of JSON.
std::string Line(const PlaySession& session);
/// One field as a script writes it: a text without its quotes, anything else as JSON.
/// Throws `PlayError` for an unknown name.
std::string Field(const PlaySession& session, const std::string& name);

}  // namespace PlayState
}  // namespace hearthline
