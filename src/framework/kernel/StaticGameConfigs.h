#pragma once

#include "platform/core/Ref.h"

namespace hearthline {

class GameRoot;
class PlayScreen;
class PoolManager;

/// Shortcuts to the game's single objects; each is empty until its scene has loaded.
namespace StaticGameConfigs {

inline constexpr int LevelNoDifferent = 1;

Ref<hearthline::GameRoot> GameRoot();
Ref<hearthline::PoolManager> PoolManager();
Ref<hearthline::PlayScreen> PlayScreen();

}  // namespace StaticGameConfigs

}  // namespace hearthline
