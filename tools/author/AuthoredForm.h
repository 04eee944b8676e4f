#pragma once

#include "platform/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace hearthline {

class Component;
class SceneObject;

/// Writes values and objects as they are written by hand in scenes and assets.
class AuthoredForm {
public:
    /// References are written as paths from `origin`, which is null in an asset.
    explicit AuthoredForm(const SceneObject* origin = nullptr) : _origin(origin) {}

    /// With every field.
    Json Full(const Value& value) const;
    /// Without the fields that have their defaults.
    Json Brief(const Value& value) const;

    /// Brings `written`, which may be null or incomplete, up to date with a value whose full form was
    /// `before`. What has not changed stays as it was written.
    void Update(Json& written, const Json& before, const Value& value) const;

    /// The names that lead from one object to another, such as "../Icon"; both lie in one hierarchy or scene.
    static std::string PathBetween(const SceneObject& from, const SceneObject& to);
    /// The key of a component among its object's: "Image", "Image#2".
    static std::string KeyOf(const Component& component);

private:
    Json Write(const Value& value, bool isBrief) const;
    Json WriteRecord(const Value& value, bool isBrief) const;
    Json WriteAsset(const Value& value) const;
    Json WriteReference(const Value& value) const;

    const SceneObject* _origin;
};

}  // namespace hearthline
