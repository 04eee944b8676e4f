/*
 * Maps each location key to a rectangle and converts that anchor's position into another space.
 * `Register` builds the map from the listed items, and both lookups by key go through `Anchor`,
 * which registers first if that has not happened yet. The result is either local to a given parent
 * or in the root canvas's space.
 */
#include "game/hud/LocationManager.h"

#include "framework/helpers/ScreenSpace.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void LocationManager::Register() {
    // The base registration comes first, before the map is filled.
    SingletonBehaviour::Register();

    for (const Ref<LocationItem>& item : Locations) {
        // `emplace` leaves an existing entry alone and reports false, so a repeated key is caught
        // here. The map is not cleared beforehand, so filling it twice from the same items would
        // also throw.
        const bool isNew = Dictionary.emplace(item->LocationEnum, item->GetRectTransform()).second;
        if (!isNew) throw DuplicateKeyError("two anchors for " + EnumName(item->LocationEnum));
    }
}

Vec3 LocationManager::GetRelativeLocalPosition(LocationEnum key, const Transform& parent) {
    return parent.InverseTransformPoint(Anchor(key).Position());
}

Vec3 LocationManager::GetCanvasPosition(LocationEnum key) {
    return GetCanvasPosition(Anchor(key).Position());
}

Vec3 LocationManager::GetCanvasPosition(Vec3 worldPoint) {
    // Needs a live `ScreenRoot`, since its canvas defines the target space.
    return QuorlExtensions::WorldToUISpace(*ScreenRoot::Instance->canvas, worldPoint);
}

void LocationManager::Test() {
    const Vec3 world = TestRectTransform->Position();
    const Vec3 onCanvas = GetCanvasPosition(world);
    Log::Info("({}, {}, {}) ({}, {}, {})", world.x, world.y, world.z, onCanvas.x, onCanvas.y, onCanvas.z);
}

const RectTransform& LocationManager::Anchor(LocationEnum key) {
    // A popup's animators may ask in the very frame in which the popup is made.
    if (!_init) Register();

    const auto entry = Dictionary.find(key);
    if (entry == Dictionary.end()) throw KeyNotFoundError("no anchor for " + EnumName(key));
    return *entry->second;
}

}  // namespace hearthline
