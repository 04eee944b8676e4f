/*
 * Reads the game's single objects from their static instances on every call and stores none of
 * them, so an answer is as current as the instance behind it.
 */
#include "framework/kernel/StaticGameConfigs.h"

#include "framework/pools/PoolManager.h"
#include "game/flow/GameRoot.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

Ref<GameRoot> StaticGameConfigs::GameRoot() {
    return hearthline::GameRoot::Instance;
}

Ref<PoolManager> StaticGameConfigs::PoolManager() {
    return GameRoot() ? GameRoot()->poolManager : nullptr;
}

Ref<PlayScreen> StaticGameConfigs::PlayScreen() {
    return ScreenRoot::Instance ? ScreenRoot::Instance->playScreen : nullptr;
}

}  // namespace hearthline
