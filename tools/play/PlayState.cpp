#include "play/PlayState.h"

#include "bot/GameProbe.h"
#include "bot/Situation.h"
#include "data/player/PlayerDataController.h"
#include "game/board/GameBoard.h"
#include "game/flow/GameRoot.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/ClassName.h"
#include "platform/host/Screen.h"
#include "platform/outside/local/SampleAdViews.h"
#include "platform/reflect/Json.h"
#include "platform/scene/Scenes.h"
#include "play/PlaySession.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/layout/DrawnBox.h"
#include "ui/popups/PopupMessage.h"
#include "ui/screens/ScreenRoot.h"

#include <nlohmann/json.hpp>

namespace hearthline::PlayState {
namespace {

using PlayerDataController::PlayerData;

std::string ClassOf(const Component* component) {
    return component ? ClassName(typeid(*component)) : "";
}

std::string ShownDialog() {
    const Ref<ScreenRoot> root = ScreenRoot::Instance;
    return root && root->dialogController ? ClassOf(root->dialogController->CurrentDialog().Get()) : "";
}

std::string ShownToast() {
    const Ref<ScreenRoot> root = ScreenRoot::Instance;
    return root && root->popupMessage->IsShowing() ? root->popupMessage->Text->text : "";
}

std::string ShownAd() {
    if (!SampleAdPage::Shown) return "";
    return SampleAdPage::Shown->kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}

/// The dialog, which stands above every popup, or else the popup that takes clicks.
const SceneObject* TopCover() {
    const Ref<ScreenRoot> root = ScreenRoot::Instance;
    if (!root) return nullptr;
    if (const Ref<DialogView> dialog = root->dialogController ? root->dialogController->CurrentDialog() : nullptr)
        return &dialog->Object();
    const Ref<InScreenPopup> popup = GameProbe::ShownPopup();
    return popup ? &popup->Object() : nullptr;
}

/// `[x, y, width, height]` in whole pixels from the top left, as a script presses, taking in every pixel it touches.
Json PixelBox(const std::optional<Rect>& box) {
    if (!box) return nullptr;
    const float top = static_cast<float>(Screen::Height()) - box->Max().y;
    const int x = FloorToInt(box->x);
    const int y = FloorToInt(top);
    return {x, y, CeilToInt(box->Max().x) - x, CeilToInt(top + box->height) - y};
}

Json PopupBox() {
    const SceneObject* cover = TopCover();
    return cover ? PixelBox(DrawnBox(*cover, true)) : nullptr;
}

Json BannerBox() {
    const Ref<SceneObject> banner = Scenes::Find("btn_ad_banner", Inactive::Skip);
    return banner ? PixelBox(DrawnBox(*banner)) : nullptr;
}

/// A popup that is moving out still keeps the pointer from the buttons, and an ad stops everything.
bool IsReady() {
    return GameProbe::IsReady() && !ScreenRoot::Instance->IsAnyPopupOrDialogShow() && !SampleAdPage::Shown;
}

/// It changes as the next level is built, not as the player's record moves on behind the win popup.
int BuiltLevel() {
    const Ref<GameRoot> root = GameRoot::Instance;
    return root && root->BuiltLevel() >= 0 ? root->BuiltLevel() : PlayerData().currentLevel.Value();
}

/// `[x, y, width, height]` in whole pixels from the top left: those whose middles a press target holds, so that two
/// targets that meet share no pixel.
Json TargetBox(const Rect& box) {
    const float top = static_cast<float>(Screen::Height()) - box.Max().y;
    const int x = RoundToInt(box.x);
    const int y = RoundToInt(top);
    return {x, y, RoundToInt(box.Max().x) - x, RoundToInt(top + box.height) - y};
}

Json Houses() {
    Json houses = Json::array();
    const Ref<GameBoard> board = GameProbe::Board();
    if (!board) return houses;

    const std::vector<Rect> targets = board->HouseTargets();
    for (std::size_t index = 0; index < board->Houses.size(); ++index) {
        const HouseView& house = *board->Houses[index];
        houses.push_back({{"color", house.color.Value()},
                          {"quantity", house.quantity.Value()},
                          {"links", LinksOf(*board, house)},
                          {"box", TargetBox(targets[index])}});
    }
    return houses;
}

struct FieldReader {
    const char* name;
    Json (*read)(const PlaySession&);
};

/// In the order of the line. Every reader also works before the game's objects exist.
const FieldReader kFields[] = {
    {"time", [](const PlaySession&) -> Json { return std::round(PlaySession::Seconds() * 1000) / 1000; }},
    {"level", [](const PlaySession&) -> Json { return BuiltLevel(); }},
    {"ready", [](const PlaySession&) -> Json { return IsReady(); }},
    {"paused", [](const PlaySession&) -> Json { return GameProbe::IsPaused(); }},
    {"popup", [](const PlaySession&) -> Json { return ClassOf(GameProbe::ShownPopup().Get()); }},
    {"dialog", [](const PlaySession&) -> Json { return ShownDialog(); }},
    {"toast", [](const PlaySession&) -> Json { return ShownToast(); }},
    {"ad", [](const PlaySession&) -> Json { return ShownAd(); }},
    {"popupBox", [](const PlaySession&) -> Json { return PopupBox(); }},
    {"bannerBox", [](const PlaySession&) -> Json { return BannerBox(); }},
    {"houses", [](const PlaySession&) -> Json { return Houses(); }},
    {"people", [](const PlaySession&) -> Json { return GameProbe::Board() ? GameProbe::Board()->HumanCount() : 0; }},
    {"gold", [](const PlaySession&) -> Json { return PlayerData().gold.Value(); }},
    {"diamond", [](const PlaySession&) -> Json { return PlayerData().diamond.Value(); }},
    {"energy", [](const PlaySession&) -> Json { return PlayerData().energy.Value(); }},
    {"objects", [](const PlaySession&) -> Json { return Scenes::ObjectCount(); }},
    {"drawCalls", [](const PlaySession& session) -> Json { return session.DrawCalls(); }},
    {"triangles", [](const PlaySession& session) -> Json { return session.Triangles(); }},
    {"exceptions", [](const PlaySession& session) -> Json { return session.Exceptions(); }},
};

}  // namespace

std::string Line(const PlaySession& session) {
    Json state;
    for (const FieldReader& field : kFields) {
        // A box is left out while there is nothing to put it around.
        if (Json value = field.read(session); !value.is_null()) state[field.name] = std::move(value);
    }
    return state.dump();
}

std::string Field(const PlaySession& session, const std::string& name) {
    for (const FieldReader& field : kFields) {
        if (field.name != name) continue;
        const Json value = field.read(session);
        if (value.is_null()) return "";
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    throw PlayError("the state has no field " + name);
}

}  // namespace hearthline::PlayState
