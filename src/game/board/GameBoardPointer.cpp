#include "game/board/GameBoard.h"

#include "framework/helpers/Vectors.h"
#include "framework/kernel/GameKernel.h"
#include "game/board/Segments.h"
#include "game/houses/Owner.h"
#include "platform/core/Time.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/reactive/Timers.h"
#include "platform/render/Camera.h"
#include "platform/render/drawables/TrailRenderer.h"
#include "platform/render/picking/Colliders.h"
#include "ui/screens/ScreenRoot.h"

#include <limits>

namespace hearthline {
namespace {

using MyVectorExtensions::RemoveY;
using QuorlExtensions::CopyXZ;

/// The trail of a swipe floats this far in front of the ground.
constexpr float kTrailLift = 2;
/// The least that a finger is given of a house, each way.
constexpr float kLeastTargetDp = 48;
/// A house's middle keeps at least this share of its target on each side, so that a press on the house is its own.
constexpr float kLeastAround = 0.3F;
/// How many times overlapping targets are parted, for parting two may push one onto a third.
constexpr int kPartings = 32;

/// The box on the screen around the house's pick volume.
Rect Seen(const HouseView& house, const Camera& camera) {
    const BoxCollider& box = *house.boxCollider;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 0.5F : -0.5F, corner & 2 ? 0.5F : -0.5F, corner & 4 ? 0.5F : -0.5F);
        const Vec2 point(camera.WorldToScreenPoint(house.GetTransform().TransformPoint(box.center + side * box.size)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Grown about its middle to at least this size.
Rect Grown(const Rect& rect, float least) {
    const Vec2 size = glm::max(rect.Size(), Vec2(least));
    const Vec2 low = rect.Center() - size / 2.0F;
    return {low.x, low.y, size.x, size.y};
}

/// Gives up to `by` of a box's side that faces another along an axis, keeping at least `least` of its size.
float Shrink(Rect& box, int axis, bool facesHigh, float by, float least) {
    float& low = axis == 0 ? box.x : box.y;
    float& size = axis == 0 ? box.width : box.height;
    const float given = std::clamp(size - least, 0.0F, by);
    size -= given;
    if (!facesHigh) low += given;
    return given;
}

/// Parts two overlapping boxes along the axis on which they overlap less: each first gives up what it has beyond what
/// a finger needs, then each moves away by half of what is left, but never so far that its own house's middle comes
/// nearer to its edge than `kLeastAround` of it.
void Part(Rect& a, Rect& b, Vec2 middleOfA, Vec2 middleOfB, float least) {
    const Vec2 overlap = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    if (overlap.x <= 0 || overlap.y <= 0) return;

    const int axis = overlap.x < overlap.y ? 0 : 1;
    const bool aFirst = a.Center()[axis] < b.Center()[axis];
    float left = overlap[axis];
    left -= Shrink(a, axis, aFirst, left / 2, least);
    left -= Shrink(b, axis, !aFirst, left, least);
    left -= Shrink(a, axis, aFirst, left, least);
    if (left <= 0) return;

    const float away = aFirst ? -left / 2 : left / 2;
    float& aLow = axis == 0 ? a.x : a.y;
    float& bLow = axis == 0 ? b.x : b.y;
    aLow = std::clamp(aLow + away, middleOfA[axis] - a.Size()[axis] * (1 - kLeastAround),
                      middleOfA[axis] - a.Size()[axis] * kLeastAround);
    bLow = std::clamp(bLow - away, middleOfB[axis] - b.Size()[axis] * (1 - kLeastAround),
                      middleOfB[axis] - b.Size()[axis] * kLeastAround);
}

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

    if (Input::PointerPressed()) Press(pointer, ray);

    const std::optional<RayHit> ground = plane->Raycast(ray, rayDistance);
    if (!ground || pointer == _mouseDown) return;

    _mouseDown = pointer;
    if (_drag) Drag(ground->point);
    if (_swipe) Swipe(SwipePoint(ray, ground->distance));
}

void GameBoard::Press(Vec2 pointer, const Ray& ray) {
    EndGesture();
    if (IsCovered()) return;

    _mouseOnView = SelectHouse(pointer);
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

const std::vector<Rect>& GameBoard::HouseTargets() const {
    const float least = kLeastTargetDp * Screen::PixelsPerDp();
    std::vector<Rect>& targets = _targets;
    std::vector<Vec2>& middles = _targetMiddles;
    targets.clear();
    middles.clear();
    for (const Ref<HouseView>& house : Houses) {
        const Rect seen = Seen(*house, *mainCamera);
        targets.push_back(Grown(seen, least));
        middles.push_back(seen.Center());
    }
    for (int round = 0; round < kPartings; ++round) {
        for (std::size_t a = 0; a < targets.size(); ++a) {
            for (std::size_t b = a + 1; b < targets.size(); ++b)
                Part(targets[a], targets[b], middles[a], middles[b], least);
        }
    }
    return targets;
}

std::size_t GameBoard::CountSetting() const {
    if (_countSetting && _countSetting->first == Time::Frame()) return _countSetting->second;

    constexpr std::size_t kMix = 31;
    std::size_t setting = mainCamera->GetTransform().Version();
    setting = setting * kMix + static_cast<std::size_t>(Screen::Width()) * kMix + Screen::Height();
    for (const Ref<HouseView>& house : Houses) setting = setting * kMix + static_cast<std::size_t>(house->Floor) + 1;
    _countSetting = {Time::Frame(), setting};
    return setting;
}

Ref<HouseView> GameBoard::SelectHouse(Vec2 pointer) const {
    const std::vector<Rect>& targets = HouseTargets();
    Ref<HouseView> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const float distance = glm::distance(targets[index].Center(), pointer);
        if (!targets[index].Contains(pointer) || distance >= nearestDistance) continue;

        nearest = Houses[index];
        nearestDistance = distance;
    }
    return nearest;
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
