#include "game/board/GameBoard.h"

#include "framework/helpers/Vectors.h"
#include "framework/kernel/GameKernel.h"
#include "game/board/Segments.h"
#include "game/houses/Owner.h"
#include "platform/input/Input.h"
#include "platform/reactive/Timers.h"
#include "platform/render/Camera.h"
#include "platform/render/drawables/TrailRenderer.h"
#include "platform/render/picking/Colliders.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

using MyVectorExtensions::RemoveY;
using QuorlExtensions::CopyXZ;

/// The trail of a swipe floats this far in front of the ground.
constexpr float kTrailLift = 2;

}  // namespace

Subscription GameBoard::InputHandle() {
    const auto takesInput = [] { return !Kernel().pause.Value() && !Kernel().disableInput.Value(); };
    return Timers::EveryFrame().Where(takesInput).Subscribe([this] { HandlePointer(); }).AddTo(*this);
}

bool GameBoard::IsCovered() const {
    const Ref<hearthline::ScreenRoot> root = ScreenRoot();
    if (!root) return false;

    const Ref<InScreenPopup> popup = root->GetCurrentPopup();
    return popup ? popup->state != PopupState::MovingOut : root->IsAnyPopupOrDialogShow();
}

void GameBoard::HandlePointer() {
    const bool hasGesture = _drag || _swipe;
    if (!hasGesture && !Input::PointerPressed()) return;

    const Vec2 pointer = Input::PointerPosition();
    const Ray ray = mainCamera->ScreenPointToRay(pointer);

    if (!Input::PointerHeld()) {
        // A touch that was lost, or lifted while the board took no input, makes no link.
        if (_drag && Input::PointerReleased() && !Input::PointerCancelled()) Release(ray);
        return EndGesture();
    }

    if (Input::PointerPressed()) Press(ray);

    const std::optional<RayHit> ground = plane->Raycast(ray, rayDistance);
    if (!ground || pointer == _mouseDown) return;

    _mouseDown = pointer;
    if (_drag) Drag(ground->point);
    if (_swipe) Swipe(SwipePoint(ray, ground->distance));
}

void GameBoard::Press(const Ray& ray) {
    EndGesture();
    if (IsCovered()) return;

    _mouseOnView = SelectHouse(ray);
    if (_mouseOnView && _mouseOnView->color.Value() == Owner::kPlayer) {
        BeginDrag(ray);
    } else {
        BeginSwipe(ray);
    }
}

void GameBoard::BeginDrag(const Ray& ray) {
    const std::optional<RayHit> ground = plane->Raycast(ray, rayDistance);

    _drag = true;
    _fromPos = _mouseOnView->GetTransform().Position();
    path->Object().SetActive(true);
    path->SetColor(Owner::kPlayer, true);
    path->UpdatePath(_fromPos, ground ? RemoveY(ground->point) : Vec3(0));
    // A house without a free slot can make no link at all, so its preview says so from the start.
    path->SetValid(_mouseOnView->HaveAttackSlotRemain());
}

void GameBoard::BeginSwipe(const Ray& ray) {
    const std::optional<RayHit> ground = plane->Raycast(ray, rayDistance);
    if (!ground) return;

    _swipe = true;
    _lastHitPos = CopyXZ(ground->point);
    trailTransform->SetPosition(ground->point);
    ClearTrail();
    trailTransform->Object().SetActive(true);
}

void GameBoard::Drag(Vec3 point) {
    const Ref<HouseView> target = GetNearbyHouse(minNearBy, point);
    const Vec3 to = RemoveY(target ? target->GetTransform().Position() : point);

    path->UpdatePath(_fromPos, to);
    path->SetValid(_mouseOnView->HaveAttackSlotRemain() && IsDragFree(to, target));
}

void GameBoard::Swipe(Vec3 point) {
    trailTransform->SetPosition(point);
    TryToCutPath(std::exchange(_lastHitPos, CopyXZ(point)), CopyXZ(point));
}

void GameBoard::Release(const Ray& ray) {
    const std::optional<RayHit> ground = plane->Raycast(ray, rayDistance);
    if (!ground || _mouseOnView->color.Value() != Owner::kPlayer) return;

    const Ref<HouseView> target = GetNearbyHouse(minNearBy, ground->point);
    if (target && IsDragFree(RemoveY(target->GetTransform().Position()), target)) _mouseOnView->TryToAttack(*target);
}

bool GameBoard::IsDragFree(Vec3 to, Ref<HouseView> target) const {
    return CheckImpediment(_fromPos, to) && CheckHouseBlock(_fromPos, to, _mouseOnView, target);
}

void GameBoard::EndGesture() {
    _drag = false;
    _swipe = false;
    _mouseOnView = nullptr;
    path->Object().SetActive(false);
    ClearTrail();
}

void GameBoard::ClearTrail() const {
    if (const auto trail = trailTransform->GetComponent<TrailRenderer>()) trail->Clear();
}

Ref<HouseView> GameBoard::SelectHouse(const Ray& ray) const {
    for (const Ref<HouseView>& house : Houses) {
        if (house->boxCollider->Raycast(ray, rayDistance)) return house;
    }
    return nullptr;
}

Ref<HouseView> GameBoard::GetNearbyHouse(float minDistance, Vec3 point) const {
    Ref<HouseView> nearest;
    for (const Ref<HouseView>& house : Houses) {
        const float distance = glm::distance(house->pos2D, CopyXZ(point));
        if (house == _mouseOnView || distance >= minDistance) continue;

        nearest = house;
        minDistance = distance;
    }
    return nearest;
}

Vec3 GameBoard::SwipePoint(const Ray& ray, float distanceToGround) {
    return ray.PointAt(distanceToGround - kTrailLift);
}

void GameBoard::TryToCutPath(Vec2 p1, Vec2 p2) {
    for (const Ref<HouseView>& house : Houses) {
        if (house->color.Value() != Owner::kPlayer) continue;

        for (int slot = 0; slot < HouseView::kSlots; ++slot) {
            if (!house->attacks[slot]) continue;

            const auto [from, to] = Crop(house->pos2D, house->attacks[slot]->House->pos2D);
            if (AreVectorIntersecting(p1, p2, from, to)) Cut(*house, slot);
        }
    }
}

void GameBoard::Cut(HouseView& house, int slot) {
    if (tutIndex != kNoTutorial && tutIndex != kCutLink) return;

    if (tutIndex == kCutLink && IsLink(house, *house.attacks[slot]->House, 0, 1)) OnFinishCurrentTut();
    house.SetTarget(nullptr, slot);
}

}  // namespace hearthline
