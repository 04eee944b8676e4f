#pragma once

#include "platform/reflect/Json.h"
#include "platform/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace hearthline {

/// A scene or a template with its objects built but never run, which can say how they have changed since.
class ObjectDocument {
public:
    /// Throws `DataError` for a broken document.
    ObjectDocument(Json document, const std::string& file);

    /// The object at a path that starts with a root's name, or else the one object with that name; an empty
    /// path means the only root. Throws `ArgumentError` if there is none, or several.
    SceneObject& Find(const std::string& path) const;

    /// The document with the changes written into it.
    Json Updated() const;

private:
    /// An object as it was built, and where the document can change it.
    struct Built {
        Ref<SceneObject> object;
        Json::json_pointer place;
        /// False for an object inside an included template, whose place is among the overrides.
        bool isOwn = true;
        Json placement;
        Json components;
    };

    void Note(SceneObject& object, const Json::json_pointer& place, const SceneObject& owner);
    bool WasBuilt(const SceneObject& object) const;
    Json UpdatedNode(Json node, const Built& built) const;

    Json _document;
    std::vector<Built> _built;
};

}  // namespace hearthline
