#include "bot/GameProbe.h"
#include "data/databases/LevelDatabase.h"
#include "data/player/PlayerDataController.h"
#include "game/board/GameBoard.h"
#include "game/flow/GameRoot.h"
#include "game/houses/HouseView.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "platform/canvas/CanvasItems.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/text/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "support/PhoneTest.h"
#include "ui/layout/DrawnBox.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace hearthline {
namespace {

using testing::IsEmpty;

/// Half a pixel, for rounding.
constexpr float kSlack = 0.5F;

/// What the HUD shows beside the board, each of which a player reads or taps on its own, and the banner below it.
constexpr const char* kPieces[] = {"btn_Pause",    "btn_show_popup_Setting", "Gold",    "Gem",     "Energy",
                                   "Progress",     "btn_daily_gift",         "Freezer", "SpeedUp", "Caption",
                                   "btn_ad_banner"};

constexpr Phone kPhones[] = {
    {"Smallest", "640x360", "0,0,0,0"},
    {"ShortWithBar", "740x360", "0,0,20,30"},
    {"NotchedBothSides", "844x390", "0,47,21,47"},
    {"TwoByOne", "720x360", "0,0,0,0"},
    {"SixteenByNineTaller", "731x411", "0,0,0,0"},
    {"Tablet", "1024x768", "0,0,0,0"},
};

const char* PieceOf(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        for (const char* piece : kPieces) {
            if (above->Name() == piece) return piece;
        }
    }
    return nullptr;
}

/// The box around what of each piece a player taps or reads, leaving out glows and rays; the caption and the level
/// bar are each read as one card, so all of each counts.
std::map<std::string, Rect> PieceBoxes() {
    std::map<std::string, Rect> boxes;
    for (const CanvasItem& item : CollectCanvasItems()) {
        const char* piece = PieceOf(item.graphic->Object());
        if (!piece || item.appearance.tint.a <= 0) continue;
        const auto* label = dynamic_cast<const Label*>(item.graphic);
        const bool isCard = std::string_view(piece) == "Caption" || std::string_view(piece) == "Progress";
        if (!isCard && !item.catchesPointer && !(label && !label->text.empty())) continue;

        const Rect drawn = ScreenBox(*item.graphic->GetRectTransform());
        const auto [place, isNew] = boxes.try_emplace(piece, drawn);
        if (isNew) continue;
        const Vec2 low = glm::min(place->second.Min(), drawn.Min());
        const Vec2 high = glm::max(place->second.Max(), drawn.Max());
        place->second = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return boxes;
}

bool LieOnEachOther(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()) + kSlack;
    const Vec2 high = glm::min(a.Max(), b.Max());
    return low.x < high.x && low.y < high.y;
}

/// Each pair of pieces that lie on each other.
std::vector<std::string> Overlaps() {
    const std::map<std::string, Rect> boxes = PieceBoxes();
    std::vector<std::string> overlaps;
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
        for (auto b = std::next(a); b != boxes.end(); ++b) {
            if (LieOnEachOther(a->second, b->second)) overlaps.push_back(a->first + " on " + b->first);
        }
    }
    return overlaps;
}

/// The box on the screen, in pixels from the bottom left, around every model of the house as the camera sees it.
Rect HouseBox(const HouseView& house, const Camera& camera) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Ref<MeshRenderer>& renderer : house.Object().GetComponentsInChildren<MeshRenderer>()) {
        const Ref<MeshFilter> filter = renderer->GetComponent<MeshFilter>();
        if (!renderer->Object().IsActive() || !filter || !filter->mesh) continue;

        Vec3 meshLow(INFINITY);
        Vec3 meshHigh(-INFINITY);
        for (const Vertex& vertex : filter->mesh->GetGeometry().vertices) {
            meshLow = glm::min(meshLow, vertex.position);
            meshHigh = glm::max(meshHigh, vertex.position);
        }
        for (const float x : {meshLow.x, meshHigh.x}) {
            for (const float y : {meshLow.y, meshHigh.y}) {
                for (const float z : {meshLow.z, meshHigh.z}) {
                    const Vec3 world = renderer->GetTransform().TransformPoint(Vec3(x, y, z));
                    const Vec2 screen(camera.WorldToScreenPoint(world));
                    low = glm::min(low, screen);
                    high = glm::max(high, screen);
                }
            }
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Each house, its count or the box where a press takes it, that a piece of the HUD lies on.
std::vector<std::string> HousesUnderTheHud(int level) {
    const GameBoard& board = *GameProbe::Board();
    const std::map<std::string, Rect> pieces = PieceBoxes();
    const std::vector<Rect> targets = board.HouseTargets();
    std::vector<std::string> covered;
    for (std::size_t index = 0; index < board.Houses.size(); ++index) {
        const HouseView& house = *board.Houses[index];
        const std::string name = fmt::format("level {}: house {}", level, index);
        const Rect body = HouseBox(house, *board.mainCamera);
        const std::optional<Rect> count =
            house.textBindingFrom3DToCanvas ? DrawnBox(house.textBindingFrom3DToCanvas->Object()) : std::nullopt;
        for (const auto& [piece, box] : pieces) {
            if (LieOnEachOther(box, body)) covered.push_back(piece + " on " + name);
            if (count && LieOnEachOther(box, *count)) covered.push_back(piece + " on the count of " + name);
            if (LieOnEachOther(box, targets[index])) covered.push_back(piece + " on the press box of " + name);
        }
    }
    return covered;
}

/// The game on a screen of the parameter's shape.
class HudTest : public PhoneTest {
protected:
    /// Each house, or its count, that a piece of the HUD lies on, over every level of the campaign.
    std::vector<std::string> HousesUnderTheHudOnEveryLevel() {
        Play("until popup ConfirmPopup\ntap btn_confirm\nuntil ready true");
        PlayerDataController::PlayerData().currentLevel.Set(6);
        Play("restart\nuntil ready true\nwait 1");

        GameBoard& board = *GameProbe::Board();
        const std::vector<Level>& campaign = GameRoot::Instance->levelDatabase->levels;
        std::vector<std::string> covered;
        for (std::size_t index = 0; index < campaign.size(); ++index) {
            board.InitData(campaign[index]);
            board.EnableHouse(true);
            Play("wait 0.1");
            for (std::string& house : HousesUnderTheHud(static_cast<int>(index) + 1))
                covered.push_back(std::move(house));
        }
        return covered;
    }
};

using HudOnItsSideTest = HudTest;

TEST_P(HudOnItsSideTest, NoPieceOfTheHudLiesOnAnother) {
    Play(R"(until popup ConfirmPopup
            tap btn_confirm
            until ready true
            wait 1)");
    EXPECT_THAT(Overlaps(), IsEmpty()) << "the tutorial's first step, with its caption and the gift";

    PlayerDataController::PlayerData().currentLevel.Set(6);
    Play("restart\nuntil ready true\nwait 1");
    EXPECT_THAT(Overlaps(), IsEmpty()) << "a level with its boosters";

    // The gift still takes taps while the lesson shows, so a caption over it would open it.
    PlayerDataController::PlayerData().currentLevel.Set(3);
    Play("restart\nuntil popup ConfirmPopup 8\ntap btn_confirm\nwait 1");
    EXPECT_THAT(Overlaps(), IsEmpty()) << "the booster lesson, with its caption and the gift";
}

TEST_P(HudOnItsSideTest, NoPieceOfTheHudLiesOnAHouseOrItsCountOnAnyLevel) {
    EXPECT_THAT(HousesUnderTheHudOnEveryLevel(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Phones, HudOnItsSideTest, testing::ValuesIn(kPhones), PhoneName);

/// Screens wider than tall, but so nearly square that the board framed by the height leaves no room beside it, and a
/// tablet upright, all of which are laid out upright.
constexpr Phone kNearlySquare[] = {
    {"Foldable", "1100x960", "0,0,0,0"},
    {"TenByNine", "1000x900", "0,0,0,0"},
    {"WithSideBars", "1200x1000", "0,40,0,40"},
    {"TabletUpright", "768x1024", "0,0,0,0"},
};

using NearlySquareTest = HudTest;

TEST_P(NearlySquareTest, NoPieceOfTheHudLiesOnAHouseOrItsCountOnAnyLevel) {
    EXPECT_THAT(HousesUnderTheHudOnEveryLevel(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, NearlySquareTest, testing::ValuesIn(kNearlySquare), PhoneName);

}  // namespace
}  // namespace hearthline
