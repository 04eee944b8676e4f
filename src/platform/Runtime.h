#pragma once

#include "platform/core/Errors.h"
#include "platform/reactive/Subscription.h"

#include <functional>
#include <string>

namespace hearthline {

class Host;

/// The start ended before the game could be played; the message says what failed, naming the file where one did.
struct StartError : Error {
    using Error::Error;
};

/// One run of the program on a host: the frame loop, and the life of all objects and class-wide
/// state. There is one at a time; when it ends, the next starts as a new process would.
class Runtime {
public:
    explicit Runtime(Host& host);
    /// Destroys every object without `OnQuit`; a normal end calls `Quit` first.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws `EmptyReferenceError` when none is running.
    static Runtime& Current();
    Host& GetHost() const { return _host; }

    /// Runs one frame that took this long. Drawing is the host's business. Throws `StartError` once the start has
    /// failed.
    void Step(double realSeconds);

    /// From `BeginStart` to `EndStart` the game builds what it needs in order to be played. An exception in a
    /// callback, or in drawing, then ends the start rather than only that callback: a game that is half built can
    /// never be played, and the host must tell the player why it stops.
    void BeginStart();
    void EndStart();
    /// Reads and activates the scene that the program starts with; throws `StartError` if it cannot.
    void LoadFirstScene(const std::string& name);

    bool HasFocus() const { return _hasFocus; }
    /// Each tells the components of active objects, if it is a change. Losing the focus waits, as quitting does,
    /// for the writes that the components started.
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
    void Quit();

    /// Puts the game behind something that is drawn over it, until the result is disposed. From the end of
    /// this frame it is paused and without focus, as behind another application, and nothing of it runs:
    /// a frame is then only real time, clicks and `eachFrame`.
    Subscription Cover(std::function<void()> eachFrame);
    bool IsCovered() const { return _isCovered; }

private:
    void StepGame();
    void StepCover();
    /// Tells the components what has changed for them, by the host's doing or by a cover's.
    void AnnounceChanges();

    Host& _host;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _hasQuit = false;

    bool _hostGivesFocus = true;
    bool _hostPauses = false;
    bool _isCovered = false;
    Subscription _cover;
    std::function<void()> _coverFrame;
};

}  // namespace hearthline
