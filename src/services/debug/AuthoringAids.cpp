/*
 * Bodies of small scene helpers: one runs its bound actions by timer or on command, one logs a
 * line, one waits for the next frame.
 */
#include "services/debug/AuthoringAids.h"

#include "framework/timing/Timers.h"
#include "platform/core/Log.h"

namespace hearthline {

void EditorFunctionExecute::OnCreate() {
    if (InvokeAfter > 0) QuorlExtensions::Timer(static_cast<float>(InvokeAfter), [this] { Execute(); }).AddTo(*this);
}

void EditorFunctionExecute::Execute() {
    InvokeAll(MyEvent);
    // The actions run first, while the object is still active.
    Object().SetActive(false);
    Object().SetActive(true);
}

void HelloWorld::Start() {
    Log::Info("hello world");
}

Routine ExampleCode::Tween() {
    co_await NextFrame();
}

}  // namespace hearthline
