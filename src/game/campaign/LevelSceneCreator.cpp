/*
 * Converts between pieces placed in a scene and a Level record. GetLevel gathers the active
 * pieces; Apply2 hands the record's entries to the pieces by index. Pieces are reused, not
 * created, so the two lists limit how large a level can be laid out.
 */
#include "game/campaign/LevelSceneCreator.h"

#include "framework/helpers/Hierarchy.h"
#include "game/houses/HouseView.h"
#include "game/pieces/ImpedimentView.h"
#include "platform/core/Errors.h"

namespace hearthline {

Level LevelSceneCreator::GetLevel() const {
    Level level;
    for (const Ref<HouseView>& house : houses) {
        if (!house->Object().IsActive()) continue;
        level.houses.push_back(house->houseData.Clone());
        // The house may have been moved since its data was set, so its present position replaces
        // the stored one.
        level.houses.back().position = house->GetTransform().Position();
    }
    for (const Ref<ImpedimentView>& obstacle : impediments) {
        if (obstacle->Object().IsActive()) level.impediment.push_back(obstacle->GetData());
    }
    return level;
}

void LevelSceneCreator::Apply2(const Level& level) const {
    if (level.houses.size() > houses.size() || level.impediment.size() > impediments.size()) {
        throw ArgumentOutOfRangeError("level", "it has more pieces than the layout");
    }
    // Everything goes off first: with five houses and a level of three, houses 3 and 4 stay
    // hidden.
    QuorlExtensions::SetActive(houses, false);
    QuorlExtensions::SetActive(impediments, false);

    for (int i = 0; i < SizeOf(level.houses); ++i) {
        houses[i]->Object().SetActive(true);
        houses[i]->SetData(level.houses[i]);
        houses[i]->SetColor(level.houses[i].color);
    }
    for (int i = 0; i < SizeOf(level.impediment); ++i) {
        impediments[i]->Object().SetActive(true);
        impediments[i]->SetData2(level.impediment[i]);
    }
}

}  // namespace hearthline
