#pragma once

#include "platform/scene/BoundAction.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace hearthline {

/// Runs scene-bound actions and then restarts its object, on demand or a while after its creation.
class EditorFunctionExecute : public Component {
public:
    /// Seconds; 0 for never by itself.
    int InvokeAfter = 0;
    ActionList MyEvent;

    void OnCreate() override;
    void Execute();

    DESCRIBE(EditorFunctionExecute, Component, InvokeAfter, MyEvent)
    COMMANDS(Execute)
};

/// Methods for an inspector to offer as buttons, and their labels.
struct ButtonAttribute {
    using Names = std::vector<std::string>;

    ButtonAttribute(Names methodNames, Names buttonNames)
        : MethodNames(std::move(methodNames)), ButtonNames(std::move(buttonNames)) {}
    explicit ButtonAttribute(const Names& methodNames) : ButtonAttribute(methodNames, methodNames) {}
    explicit ButtonAttribute(const std::string& method) : ButtonAttribute(Names{method}) {}
    ButtonAttribute(const std::string& first, const std::string& second) : ButtonAttribute(Names{first, second}) {}
    ButtonAttribute(const std::string& first, const std::string& second, const std::string& third)
        : ButtonAttribute(Names{first, second, third}) {}

    Names MethodNames;
    Names ButtonNames;
};

/// The smallest component, for checking that a scene runs at all.
class HelloWorld : public Component {
public:
    void Start() override;

    DESCRIBE(HelloWorld, Component)
};

/// The smallest routine.
class ExampleCode : public Component {
public:
    Routine Tween();

    DESCRIBE(ExampleCode, Component)
};

/// Does nothing: a scene that names a missing class fails as it loads.
class FindMissingScript : public Component {
    DESCRIBE(FindMissingScript, Component)
};

}  // namespace hearthline
