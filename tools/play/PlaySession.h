#pragma once

#include "platform/Runtime.h"
#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/host/headless/HeadlessHost.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hearthline {

class OffscreenScreen;
class Texture;
struct Level;

/// A command could not be carried out, or what it expected is not so.
struct PlayError : Error {
    using Error::Error;
};

/// The real game on a headless host, driven only as a player can drive it.
/// Screen points are pixels from the bottom left.
class PlaySession {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Set it up before `Start`.
    HeadlessHost host;
    std::string firstScene = "Intro";
    /// Gets "FRAME press|move|release X Y" for each frame with the pointer down, in pixels from the top left.
    std::ostream* pointerLog = nullptr;
    /// Draws every frame after its step, as the desktop does, so that what drawing costs falls in the frame that
    /// causes it.
    bool drawsEveryFrame = false;
    /// Runs each frame, its drawing included, for a measurement to wrap; by default it just runs it.
    std::function<void(const std::function<void()>& frame)> runFrame;

    /// Without a data folder it makes a temporary one.
    explicit PlaySession(const std::string& dataFolder = "");
    ~PlaySession();

    /// From the next start on, this is played in place of every level, with the campaign's common values.
    void ReplaceLevels(const Level& level);
    /// From the next start on, the player is at the campaign's level of this number, counted from 1.
    void StartAtLevel(int number);
    /// Puts a level, written as the level database writes one, after the campaign's last and starts the player
    /// at it. Throws naming the file and the field if it is no level that can be played.
    void AddLevel(std::string_view text, const std::string& file);

    /// Starts the program anew on the same data; one that is running ends as if it were killed.
    void Start();
    /// The normal end, which saves.
    static void Quit();

    void Step();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it still does not after that long.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    // Each of these takes a frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void SetFocus(bool hasFocus);
    /// Presses and releases on the visible object of that name; throws if there is none or it is covered.
    void Tap(const std::string& name);

    /// Draws the present frame.
    Texture Shot();

    /// Seconds of frames since the last start.
    static double Seconds();
    /// Of the last shot.
    int DrawCalls() const { return _drawCalls; }
    std::int64_t Triangles() const { return _triangles; }
    /// How many the frame loop has caught, over all starts.
    int Exceptions() const;

private:
    void MovePlayerTo(int number);
    /// Made anew when the screen's size has changed.
    OffscreenScreen& Screen();

    std::optional<Runtime> _runtime;
    /// Counted from 1.
    std::optional<int> _startLevel;
    std::unique_ptr<OffscreenScreen> _screen;
    int _drawCalls = 0;
    std::int64_t _triangles = 0;
    int _earlierExceptions = 0;
};

}  // namespace hearthline
