/*
 * Puts one form after another of an outside input in place and loads it, on a host that keeps its
 * files in a map. A NewRuntime input gets a fresh runtime for each form, while a Level input has
 * the game started once, in the constructor, and shares it between forms.
 */
#include "faults/InputFeeder.h"

#include "app/classes/Classes.h"
#include "bot/GameProbe.h"
#include "faults/Player.h"
#include "platform/core/Guard.h"
#include "platform/scene/Scenes.h"
#include "play/PlaySession.h"

namespace hearthline {

InputFeeder::InputFeeder(const OutsideInput& input) : _input(input) {
    AddAllClasses();
    _host.files.RemoveIfTemporary();
    _host.reachesNetwork = false;
    _host.assets["Settings.json"] = _host.ReadAsset("Settings.json").value();
    if (input.stage == OutsideInput::Stage::Level) StartLevel();
}

bool InputFeeder::Feed(const std::string& bytes) {
    const DateTime now = _host.now;
    if (_input.stage == OutsideInput::Stage::NewRuntime) _runtime.emplace(_host);
    _host.memory.texts.clear();
    _input.place(_host, bytes);

    // Made after the placing, so that a line logged by the placing does not count as a complaint
    // about the load.
    const HeldLog log;
    _input.load(bytes);
    if (ReportedExceptionCount() > 0) throw PlayError("a callback failed\n" + log.LastLines());
    if (!log.HasComplaint() && _input.deservesComplaint(bytes)) throw PlayError("the log does not complain");

    // Loading may step the game, so the clock goes back to where this form found it.
    _host.now = now;
    _host.requestedUrls.clear();
    _host.notifications.clear();
    return !log.HasComplaint();
}

void InputFeeder::StartLevel() {
    constexpr int kMostFrames = 1000;

    Player::SaveAtLevel(_host, Player::kPlainLevel);
    _runtime.emplace(_host);
    Scenes::Load("Menu");
    for (int frame = 0; !GameProbe::IsReady(); ++frame) {
        if (frame == kMostFrames) throw PlayError("the game does not start\n" + _idleLog.LastLines());
        _runtime->Step(PlaySession::kFrame);
    }
}

}  // namespace hearthline
