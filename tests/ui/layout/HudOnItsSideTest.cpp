#include "data/player/PlayerDataController.h"
#include "platform/canvas/CanvasItems.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/text/Text.h"
#include "platform/host/desktop/SizeOption.h"
#include "support/PlayTest.h"
#include "ui/layout/DrawnBox.h"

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

struct Phone {
    const char* name;
    const char* size;
    const char* insets;
};

constexpr Phone kPhones[] = {
    {"Smallest", "640x360", "0,0,0,0"},
    {"ShortWithBar", "740x360", "0,0,20,30"},
    {"NotchedBothSides", "844x390", "0,47,21,47"},
};

void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.size << " with insets " << phone.insets;
}

const char* PieceOf(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        for (const char* piece : kPieces) {
            if (above->Name() == piece) return piece;
        }
    }
    return nullptr;
}

/// The box around what of each piece a player taps or reads, leaving out glows and rays; the caption is read as one
/// card, so all of it counts.
std::map<std::string, Rect> PieceBoxes() {
    std::map<std::string, Rect> boxes;
    for (const CanvasItem& item : CollectCanvasItems()) {
        const char* piece = PieceOf(item.graphic->Object());
        if (!piece || item.appearance.tint.a <= 0) continue;
        const auto* label = dynamic_cast<const Label*>(item.graphic);
        const bool isCard = std::string_view(piece) == "Caption";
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

/// Each pair of pieces that lie on each other.
std::vector<std::string> Overlaps() {
    const std::map<std::string, Rect> boxes = PieceBoxes();
    std::vector<std::string> overlaps;
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
        for (auto b = std::next(a); b != boxes.end(); ++b) {
            const Vec2 low = glm::max(a->second.Min(), b->second.Min()) + kSlack;
            const Vec2 high = glm::min(a->second.Max(), b->second.Max());
            if (low.x < high.x && low.y < high.y) overlaps.push_back(a->first + " on " + b->first);
        }
    }
    return overlaps;
}

class HudOnItsSideTest : public PlayTest, public testing::WithParamInterface<Phone> {
protected:
    HudOnItsSideTest() {
        session.host.screenSize = ParseScreenSize(GetParam().size);
        session.host.safeInsets = ParseInsets(GetParam().insets, session.host.screenSize);
    }
};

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

INSTANTIATE_TEST_SUITE_P(Phones, HudOnItsSideTest, testing::ValuesIn(kPhones),
                         [](const auto& phone) { return std::string(phone.param.name); });

}  // namespace
}  // namespace hearthline
