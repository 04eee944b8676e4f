/*
 * Gives the scene tests a component that records its callbacks and a fixture to read them. Every
 * Probe writes to the one shared list, so the list shows the order across objects. ProbeTest
 * registers the class, which lets scene text name it, and TakeCalls empties the list so that each
 * look covers only what happened since the last.
 */
#pragma once

#include "platform/core/Static.h"
#include "platform/reflect/TypeOf.h"
#include "platform/scene/BoundAction.h"
#include "platform/scene/Component.h"
#include "support/RuntimeTest.h"

#include <map>

namespace hearthline {

struct ProbeAsset {
    int number = 0;
    Ref<Transform> model;

    DESCRIBE_RECORD(ProbeAsset, number, model)
};

/// Notes each callback that it gets, and runs whatever a test has hung on that callback.
class Probe : public Component {
public:
    static inline Static<std::vector<std::string>> calls;

    int number = 0;
    Color color;
    Ref<Probe> other;
    Asset<ProbeAsset> asset;
    ActionList actions;
    // Keyed by the words that Note is given, such as "update". It is not among the described
    // fields below.
    std::map<std::string, std::function<void()>> on;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }

    void Bump() { ++number; }
    void Add(int amount) { number += amount; }

private:
    void Note(const std::string& callback) {
        // Noted before the action runs, since the action may destroy this object.
        calls.push_back(callback + " " + Object().Name());
        // Asking first keeps on[] from adding an empty function, which would throw when called.
        if (on.contains(callback)) on[callback]();
    }

    DESCRIBE(Probe, Component, number, color, other, asset, actions)
    METHODS(Bump, Add)
};

class ProbeTest : public RuntimeTest {
protected:
    ProbeTest() { AddClasses<Probe>(); }

    /// The callbacks since the last look, joined by commas.
    static std::string TakeCalls() {
        std::string joined;
        for (const std::string& call : Probe::calls) joined += (joined.empty() ? "" : ", ") + call;
        Probe::calls.clear();
        return joined;
    }

    // The object must exist and carry a Probe, as nothing is checked here. Inactive objects are
    // found too.
    static Probe& Named(std::string_view name) { return *Scenes::Find(name)->GetComponent<Probe>(); }
};

}  // namespace hearthline
