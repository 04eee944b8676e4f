#pragma once

#include "game/levels/Level.h"
#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class HouseView;
class ImpedimentView;

/// An author's layout of houses and obstacles, which turns into a level record and back. It hides in play.
class LevelSceneCreator : public Component {
public:
    std::vector<Ref<HouseView>> houses;
    std::vector<Ref<ImpedimentView>> impediments;

    /// The active pieces, as they stand now.
    Level GetLevel() const;
    /// Lays the level out; throws, and changes nothing, if there are too few pieces for it.
    void Apply2(const Level& level) const;

    void Start() override { Object().SetActive(false); }

    DESCRIBE(LevelSceneCreator, Component, houses, impediments)
    COMMANDS(GetLevel, Apply2)
};

}  // namespace hearthline
