#pragma once

#include "framework/helpers/LocationEnum.h"
#include "framework/locators/SingletonBehaviour.h"

#include <map>
#include <vector>

namespace hearthline {

/// Marks its rectangle as one of the named anchors of the HUD.
class LocationItem : public Component {
public:
    hearthline::LocationEnum LocationEnum = hearthline::LocationEnum::GOLD;

    DESCRIBE(LocationItem, Component, LocationEnum)
};

/// The named anchors that fly-to animations aim at.
class LocationManager : public SingletonBehaviour {
public:
    std::vector<Ref<LocationItem>> Locations;
    Ref<RectTransform> TestRectTransform;

    /// Throws `DuplicateKeyError` for two items with one key.
    void Register() override;

    /// These throw `KeyNotFoundError` for a key without an anchor.
    Vec3 GetRelativeLocalPosition(LocationEnum key, const Transform& parent);
    Vec3 GetCanvasPosition(LocationEnum key);

    /// Where a point of the world appears in the root canvas's own space.
    static Vec3 GetCanvasPosition(Vec3 worldPoint);

    void Test();

private:
    const RectTransform& Anchor(LocationEnum key);

    std::map<LocationEnum, Ref<RectTransform>> Dictionary;

    DESCRIBE(LocationManager, SingletonBehaviour, Locations, TestRectTransform)
    COMMANDS(Test)
};

}  // namespace hearthline
