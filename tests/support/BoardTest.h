#pragma once

#include "bot/Finger.h"
#include "bot/GameProbe.h"
#include "campaign/Arena.h"
#include "framework/kernel/GameKernel.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {

/// A test in the real play scene, on a level of its own.
class BoardTest : public RuntimeTest {
protected:
    static constexpr int kNeutral = Owner::kNeutral;
    static constexpr int kPlayer = Owner::kPlayer;
    static constexpr int kRed = Owner::kFirstEnemy;
    static constexpr int kAmber = Owner::kSecondEnemy;
    /// A place in the campaign that has no tutorial.
    static constexpr int kPlainLevel = 6;

    /// A house for 50 with slots at 10 and 20, whose people walk 5 a second and leave a second apart. It is too
    /// slow to grow and to think for that to disturb a test.
    static HouseData Record(int owner, float x, float z, int count);
    /// A wall of this length along x.
    static ImpedimentData Wall(float x, float z, float length);

    void Start(std::vector<HouseData> houses, std::vector<ImpedimentData> obstacles = {}, int index = kPlainLevel);
    static void Send(GameActionEvent action);

    static GameBoard& Board() { return *GameProbe::Board(); }
    static GameKernel& Kernel() { return BaseView::Kernel(); }
    static HouseView& House(int index) { return *At(Board().Houses, index); }
    static int Count(int house) { return House(house).quantity.Value(); }
    static int OwnerOf(int house) { return House(house).color.Value(); }
    static std::vector<int> Links(int house) { return LinksOf(Board(), House(house)); }
    static void Link(int from, int to) { House(from).TryToAttack(House(to)); }
    /// Sends one person, without a link.
    static HumanView& SendOne(int from, int to);
    static std::vector<Ref<HumanView>> People() { return Scenes::FindComponents<HumanView>(); }
    static Vec2 OnScreen(float x, float z);
    /// The box on the screen, in pixels from the bottom left, around the letters and dots of the house's count.
    static Rect CountGlyphs(const HouseView& house);

    /// Whether the popup that takes clicks is of this class.
    template <class Popup>
    static bool Shows() {
        return static_cast<bool>(GameProbe::ShownPopup().As<Popup>());
    }

    std::optional<Arena> arena{std::in_place};
    Finger finger{[this] { RunFrames(); }};
};

}  // namespace hearthline
