/*
 * Spaces dots along a path by turning the wanted distance into a fraction of the path's length.
 * `DrawLine` hides the old dots, stores the new path and then takes dots from `GetAnItem`, which
 * reuses hidden ones before creating more. Each dot asks its parent line for its position.
 */
#include "game/layout/GuideLine.h"

#include "framework/helpers/Hierarchy.h"

namespace hearthline {

void GuidLineItem::SetPos(float interval) {
    Interval = interval;
    GetTransform().SetPosition(Vec3(Parent->GetPos(interval), 0));
}

void GuideLine::DrawLine(std::vector<Vec2> path, float /*ballSize*/) {
    TurnOff();
    _reparamaterizedPath.Init(std::move(path));
    // A step of 0 or less would keep `t` from ever passing 1, and an empty length cannot be
    // divided by. The path is already stored, so `GetPos` can use it even without dots.
    if (ItemDistance <= 0 || _reparamaterizedPath.Length <= 0) return;

    _intervalDistance = ItemDistance / _reparamaterizedPath.Length;
    float t = 0;
    // The test reads the `t` of the dot just placed, so the run ends with one past 1: a step of
    // 0.4 gives 0.4, 0.8 and 1.2.
    for (int dot = 1; t <= 1; ++dot) {
        t = _intervalDistance * static_cast<float>(dot);
        GetAnItem().SetPos(t);
    }
}

void GuideLine::TurnOff() {
    QuorlExtensions::SetActive(Items, false);
}

GuidLineItem& GuideLine::GetAnItem() {
    const auto isFree = [](const Ref<GuidLineItem>& item) { return !item->Object().IsActive(); };
    const auto free = std::find_if(Items.begin(), Items.end(), isFree);
    GuidLineItem& item = free != Items.end() ? **free : *Items.emplace_back(Instantiate(ItemTemplate, ItemsParent));
    // Being active is what marks a dot as taken, so the next call passes over it.
    item.Object().SetActive(true);
    item.Interval = 0;
    item.SetGuidLine(this);
    return item;
}

Vec2 GuideLine::GetPos(float t) const {
    return _reparamaterizedPath.Points.empty() ? Vec2() : _reparamaterizedPath.GetPos(t);
}

}  // namespace hearthline
