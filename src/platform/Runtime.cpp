#include "platform/Runtime.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/events/PointerRouter.h"
#include "platform/core/Errors.h"
#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/core/Static.h"
#include "platform/core/Time.h"
#include "platform/diagnostics/Profiler.h"
#include "platform/host/Host.h"
#include "platform/reactive/Timers.h"
#include "platform/reflect/TypeOf.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/storage/WriteQueue.h"
#include "platform/tween/Tween.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

Runtime* current = nullptr;

StartError StartFailed(std::string_view reason) {
    return StartError(fmt::format("The game could not start: {}", reason));
}

void ThrowIfStartFailed() {
    if (const std::optional<std::string>& failure = StartFailure()) throw StartFailed(*failure);
}

}  // namespace

Runtime::Runtime(Host& host) : _host(host) {
    if (current) throw Error("Only one runtime can run at a time");
    current = this;
    AddClasses<SceneObject, Transform, RectTransform>();
    StaticLink::ResetAll();
    Random::Seed(host.RandomSeed());
}

Runtime::~Runtime() {
    // After a quit no frame is left to hold up, and the writes of a slow disk are completed with those that their
    // results lead to, as a period's marker. Without one the runtime ends as a killed process would.
    if (_hasQuit) WriteQueue::Flush();
    WriteQueue::Finish();
    World::Get().DestroyEverything();
    StaticLink::ResetAll();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) ThrowEmptyReference(typeid(Runtime));
    return *current;
}

void Runtime::Step(double realSeconds) {
    _host.BeginFrame(realSeconds);
    const Profiler::FrameTimer timer;
    Time::Advance(realSeconds, !_isCovered);
    Canvas::FitAllToScreen();

    if (_isCovered) {
        StepCover();
    } else {
        StepGame();
    }

    _isCovered = !_cover.IsDisposed();
    AnnounceChanges();
    World::Get().EndFrame();
    ThrowIfStartFailed();
}

void Runtime::BeginStart() {
    SetStarting(true);
}

void Runtime::EndStart() {
    SetStarting(false);
}

void Runtime::LoadFirstScene(const std::string& name) {
    try {
        Scenes::Load(name);
    } catch (const std::exception& error) {
        throw StartFailed(error.what());
    }
    ThrowIfStartFailed();
}

void Runtime::StepGame() {
    World& world = World::Get();
    WriteQueue::Deliver();
    Resources::TakeArrivals();
    Scenes::Advance();
    world.StartNewComponents();
    PointerRouter::Dispatch();
    world.Update();
    Timers::Advance();
    // Before the routines, so that one which waits as long as a tween runs finds it finished.
    Tweens::Advance();
    Routines::Advance();
    world.LateUpdate();
    Routines::AdvanceAtEndOfFrame();
}

void Runtime::StepCover() {
    PointerRouter::Dispatch();
    if (!_cover.IsDisposed()) Guarded(_coverFrame);
}

void Runtime::SetFocus(bool hasFocus) {
    _hostGivesFocus = hasFocus;
    AnnounceChanges();
    // The system may end a game that has left the screen without another word, but it also ends one that stops
    // answering: the writer goes on with what a slow disk leaves.
    if (!hasFocus) WriteQueue::HandOver();
}

void Runtime::SetPaused(bool isPaused) {
    _hostPauses = isPaused;
    AnnounceChanges();
}

Subscription Runtime::Cover(std::function<void()> eachFrame) {
    _coverFrame = std::move(eachFrame);
    _cover = Subscription::Open();
    return _cover;
}

void Runtime::AnnounceChanges() {
    const bool isPaused = _hostPauses || _isCovered;
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        World::Get().Broadcast([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
    }

    const bool hasFocus = _hostGivesFocus && !_isCovered;
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        World::Get().Broadcast([hasFocus](Component& component) { component.OnFocus(hasFocus); });
    }
}

void Runtime::Quit() {
    if (std::exchange(_hasQuit, true)) return;
    World::Get().Broadcast([](Component& component) { component.OnQuit(); });
    // What is left is completed as the runtime ends.
    WriteQueue::HandOver();
}

Host& Host::Current() {
    return Runtime::Current().GetHost();
}

DateTime DateTime::Now() {
    return Host::Current().LocalNow();
}

}  // namespace hearthline
