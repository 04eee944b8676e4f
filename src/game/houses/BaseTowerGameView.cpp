/*
 * Gives board pieces access to the settings held by `DatabaseLoader`, which must be loaded first.
 */
#include "game/houses/BaseTowerGameView.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/GamePlaySettings.h"

namespace hearthline {

const GamePlaySettings& BaseTowerGameView::GamePlaySettings() {
    return *DatabaseLoader::GamePlaySettings;
}

}  // namespace hearthline
