#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Ref.h"
#include "platform/reactive/Subscription.h"
#include "platform/reflect/Describe.h"
#include "platform/reflect/Enum.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

/// A behaviour attached to a scene object.
///
/// When an object first becomes active, each of its components gets `OnCreate`, then each enabled one
/// `OnEnable`, and then its children follow in order. `Start` comes once, before the first `Update`.
class Component : public Entity {
public:
    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    /// Empty unless the object is laid out on a canvas.
    Ref<RectTransform> GetRectTransform() const { return _object->GetRectTransform(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    /// Between its `OnEnable` and its `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs a routine until it ends or this component is disabled; does nothing on an inactive object.
    Subscription StartRoutine(Routine routine);

    /// Calls a listed method after this much game time, even if the object is inactive by then.
    void CallLater(std::string_view method, float seconds);
    void CallRepeating(std::string_view method, float firstAfter, float period);
    /// Cancels the delayed calls of one method, or of all.
    void CancelCalls(std::string_view method = "");

    std::string Description() const override;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Runs also for a component whose object was never active.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Subscription;
    friend class World;

    struct DelayedCall {
        std::string method;
        Subscription timer;
    };

    // A component that leaves these alone is dropped from the frame loop by its first call.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _updatesLate = false; }

    void Call(std::string_view method, const Observable<Unit>& moments);
    /// Its object's own switch has just gone off, whatever the parents' and its own. For bookkeeping
    /// only: the other callbacks are still to come, so it must not change the scene.
    virtual void OnSwitchedOff() {}

    void Create();
    void MatchActivity();
    void Destroy();

    bool enabled = true;

    SceneObject* _object = nullptr;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _scheduled = false;
    bool _updates = true;
    bool _updatesLate = true;
    CompositeSubscription _untilDestroyed;
    CompositeSubscription _untilDisabled;
    std::vector<DelayedCall> _delayedCalls;

    DESCRIBE_RECORD(Component, enabled)
    METHODS(SetEnabled)
};

/// A copy of the component's whole object; see `SceneObject::Instantiate`.
template <class T>
T& Instantiate(const Ref<T>& source, Ref<Transform> parent = nullptr) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return source->Instantiate(parent);
    } else {
        return static_cast<T&>(source->Object().InstantiateComponent(*source, parent));
    }
}

}  // namespace hearthline

// Nearly every component moves its object, and a transform is itself a component.
#include "platform/scene/Transform.h"
