#pragma once

#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "support/LoggingTest.h"

#include <optional>
#include <string>
#include <string_view>

namespace hearthline {

/// A test with a runtime of its own on a headless host. It fails if the frame loop catches an
/// exception that the test did not announce.
class RuntimeTest : public LoggingTest {
protected:
    static constexpr double kFrame = 1.0 / 60;

    RuntimeTest();
    ~RuntimeTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Ends the runtime as a killed process would end, and starts another on the same host.
    void Restart();

    /// A component on a new active object.
    template <class T>
    static T& Make(std::string name = "object", Ref<Transform> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).AddComponent<T>();
    }

    /// The `T` on the root of the objects that a template's text describes.
    template <class T>
    static T& Build(std::string_view json) {
        return *Scenes::Build(json).GetComponent<T>();
    }

    HeadlessHost host;
    std::optional<Runtime> runtime;
    int expectedExceptions = 0;

private:
    int _earlierExceptions = 0;
};

}  // namespace hearthline
