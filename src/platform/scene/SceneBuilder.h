#pragma once

#include "platform/reflect/Json.h"
#include "platform/scene/Component.h"

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

/// Turns the documents that docs/scenes.md describes into objects. It first makes all the objects and
/// components and then reads their fields, so that a reference can point anywhere.
class SceneBuilder {
public:
    SceneBuilder() = default;
    /// Destroys what it built, unless `ReadFields` went through.
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    /// The documents must last until `ReadFields`. What is built stays dormant until it is woken.
    std::vector<Ref<SceneObject>> AddScene(const Json& document, const std::string& file);
    SceneObject& AddObject(const Json& document, const std::string& file, SceneObject* parent = nullptr);
    void ReadFields();

    static void Wake(SceneObject& object);
    static void WakeInScene(SceneObject& root, std::string scene);

    /// Resolves a reference in an asset, which can only name a template.
    static void ResolveInAsset(const Value& reference, const std::string& text);

    /// The component that a key such as "Image" or "Image#2" names; null when there is none.
    static Component* FindComponent(const SceneObject& object, std::string_view key);

private:
    /// One use of one file, with the ids that it declares.
    struct Scope {
        std::string file;
        std::map<std::string, Ref<SceneObject>, std::less<>> ids;
    };

    struct PendingFields {
        Component* component;
        const Json* fields;
        const Scope* scope;
        std::string key;
    };

    static std::string PlaceOf(const Scope& scope, const SceneObject* object);
    static void Resolve(const Value& reference, std::string_view text, SceneObject* from, const Scope* scope);

    SceneObject& BuildObject(const Json& node, SceneObject* parent, Scope& scope, bool isRect);
    SceneObject& Include(const Json& path, SceneObject* parent, const Scope& scope, bool isRect);
    void Apply(const Json& node, SceneObject& object, Scope& scope);
    void ApplyKey(const std::string& key, const Json& value, SceneObject& object, Scope& scope);
    void AddComponents(const Json& components, SceneObject& object, const Scope& scope);
    void ApplyOverrides(const Json& overrides, SceneObject& object, Scope& scope);

    std::list<Scope> _scopes;
    std::vector<std::string> _including;
    std::vector<PendingFields> _pending;
    std::vector<Ref<SceneObject>> _unfinished;
};

}  // namespace hearthline
