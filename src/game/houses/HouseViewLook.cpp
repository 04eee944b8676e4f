#include "game/houses/HouseView.h"

#include "data/databases/GamePlaySettings.h"
#include "framework/kernel/GameKernel.h"
#include "game/board/GameBoard.h"
#include "game/houses/Owner.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "platform/render/Camera.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/picking/Colliders.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"
#include "ui/screens/ScreenRoot.h"

#include <algorithm>

namespace hearthline {
namespace {

/// A taller pick volume would hide the house behind from the pointer.
constexpr int kMostPickedFloors = 4;

/// A booster's look comes on only for those it affects, but stays on whoever has it until the booster ends.
void ShowBooster(const Ref<BaseToggleBindingAction>& look, bool isRunning, bool isAffected) {
    if (look && (!isRunning || isAffected)) look->OnChanged(isRunning);
}

void AppendDots(std::string& text, int usable, int used) {
    text += "\n<size=50>";
    for (int dot = 0; dot < usable; ++dot) {
        if (dot > 0) text += ' ';
        text += dot < used ? "<color=green>•</color>" : "•";
    }
    text += "</size>";
}

}  // namespace

void HouseView::SetColor(int owner) {
    background->material = At(GamePlaySettings().houseMaterials, owner);
    roof->material = At(GamePlaySettings().roofMaterials, owner);
}

void HouseView::CheckBoosterGraphic() {
    const bool isActive = Object().IsActive();
    ShowBooster(icedBinding, Kernel().icing.Value(), isActive && Owner::IsEnemy(color.Value()));
    ShowBooster(speedUpBinding, Kernel().speedUp.Value(), isActive && color.Value() == Owner::kPlayer);
}

void HouseView::EnableHouse(bool on) {
    ReturnLabel();
    if (!on) return;

    textBindingFrom3DToCanvas = ScreenRoot()->RentText();
    UpdateText();
}

void HouseView::ReturnLabel() {
    if (const auto label = std::exchange(textBindingFrom3DToCanvas, nullptr)) label->Return();
}

void HouseView::UpdateText() {
    if (!textBindingFrom3DToCanvas) return;

    const Ref<Camera> camera = _board ? _board->mainCamera : Camera::Main();
    textBindingFrom3DToCanvas->SetText(GetText(quantity.Value()));
    textBindingFrom3DToCanvas->UpdatePos(*camera, roof->GetTransform().Position(),
                                         hearthline::ScreenRoot::CanvasSize());
}

const std::string& HouseView::GetText(int value) {
    const int usable = MaxAttackTarget();
    DropTargetsBeyond(usable);

    const bool isFull = color.Value() != Owner::kNeutral && value >= houseData.maxQuantity;
    _labelText.clear();
    _labelText += isFull ? "∞" : std::to_string(value);
    if (usable > 0) AppendDots(_labelText, usable, CountActiveTarget());
    return _labelText;
}

void HouseView::OnQuantityChanged() {
    Floor = FloorsForCount();
    if (FloorPool) KeepFloors(Floor);

    roof->GetTransform().SetLocalPosition({0, HeightOfFloor(Floor), 0});
    SetColliderHeight(baseHeight + HeightOfFloor(std::min(Floor, kMostPickedFloors)));
    if (floorBinding) floorBinding->OnChanged(std::min({Floor, maxShadow - 1, SizeOf(floorViews)}));
    UpdateText();
}

int HouseView::FloorsForCount() const {
    const int perFloor = std::max(GamePlaySettings().gameSetting.humanEachFloor, 1);
    return quantity.Value() > 0 ? (quantity.Value() - 1) / perFloor + 1 : 0;
}

float HouseView::HeightOfFloor(int floor) const {
    return baseHeight + floorHeight * static_cast<float>(floor);
}

void HouseView::KeepFloors(int count) {
    while (SizeOf(floorViews) > count) {
        if (floorViews.back()) floorViews.back()->Return();
        floorViews.pop_back();
    }

    while (SizeOf(floorViews) < count) {
        FloorView& floor = FloorPool->Rent(GetTransform());
        floor.GetTransform().SetLocalPosition({0, HeightOfFloor(SizeOf(floorViews)), 0});
        floor.GetTransform().SetLocalRotation(Quat());
        floorViews.emplace_back(floor);
    }
}

void HouseView::SetColliderHeight(float height) {
    boxCollider->size.y = height;
    boxCollider->center.y = height / 2;
}

}  // namespace hearthline
