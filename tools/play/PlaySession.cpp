/*
 * Prepares a campaign and the player's progress on a headless host, then runs the game on it frame
 * by frame. Before a start, the level methods rewrite the campaign in the host's assets or
 * remember a starting level; Start builds a new runtime, applies that level and loads the first
 * scene. After that, each input method changes the host's input and then calls Step, which lets
 * the game see it. Step is the one place where frames run, are optionally drawn and have their
 * pointer logged.
 */
#include "play/PlaySession.h"

#include "app/classes/Classes.h"
#include "data/databases/LevelDatabase.h"
#include "data/player/ReactivePlayerData.h"
#include "game/levels/Level.h"
#include "game/levels/LevelRanges.h"
#include "platform/canvas/events/PointerRouter.h"
#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/JsonReader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Documents.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/storage/SavedFile.h"
#include "play/OffscreenScreen.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <ostream>

namespace hearthline {
namespace {

// Climbs from the object through its parents. A null object, as when a press hits nothing, gives
// false.
bool IsAtOrBelow(const SceneObject* object, const SceneObject& ancestor) {
    while (object && object != &ancestor) object = object->Parent();
    return object != nullptr;
}

/// The middle of the first shown object of that name that a press there would reach.
Vec2 FindTapPoint(const std::string& name) {
    // Holds the latest reason for failure. A hidden match leaves it as it is, while a covered one
    // replaces it and the search goes on to other objects of that name.
    std::string trouble = fmt::format("no visible object is named {}", name);
    for (const Ref<RectTransform>& rect : Scenes::FindComponents<RectTransform>()) {
        const SceneObject& object = rect->Object();
        if (object.Name() != name || !PointerRouter::IsShown(object)) continue;
        const Vec2 point = PointerRouter::ScreenCenterOf(object);
        const Ref<SceneObject> hit = PointerRouter::HitAt(point);
        // The hit may be a child of the named object, such as a label on a button, and still
        // counts.
        if (IsAtOrBelow(hit.Get(), object)) return point;
        trouble = hit ? fmt::format("{} is covered by {}", name, hit->Path()) : fmt::format("{} takes no clicks", name);
    }
    throw PlayError(trouble);
}

constexpr const char* kCampaignFile = "Profile0/Database/LevelDatabase.json";

Json ReadCampaign(const HeadlessHost& host) {
    const std::optional<std::string> text = host.ReadAsset(kCampaignFile);
    if (!text) throw PlayError(fmt::format("{} is missing", kCampaignFile));
    try {
        Json campaign = ParseJson(*text);
        // The object check comes first because looking up a key in a JSON array throws. A missing
        // "levels" reads as null here, is no array, and ends at the last throw.
        if (campaign.is_object() && campaign["levels"].is_array()) return campaign;
    } catch (const DataError& error) {
        throw PlayError(fmt::format("{}: {}", kCampaignFile, error.what()));
    }
    throw PlayError(fmt::format("{}: expected an object with levels", kCampaignFile));
}

void LogPointer(const Host& host, std::ostream& log) {
    const InputFrame& pointer = host.input.Frame();
    if (!pointer.held && !pointer.released) return;

    // A frame with both a press and a release is logged as a press.
    const char* action = pointer.pressed ? "press" : pointer.released ? "release" : "move";
    const float fromTop = static_cast<float>(host.screenSize.y) - pointer.position.y;
    log << fmt::format("{} {} {} {}", Time::Frame(), action, pointer.position.x, fromTop) << std::endl;
}

}  // namespace

PlaySession::PlaySession(const std::string& dataFolder) : host(dataFolder) {
    AddAllClasses();
}

// Defined here, where OffscreenScreen is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
PlaySession::~PlaySession() = default;

void PlaySession::ReplaceLevels(const Level& level) {
    Json campaign = ReadCampaign(host);
    campaign["levels"] = Json::array({ParseJson(ToJson(level))});
    host.assets[kCampaignFile] = campaign.dump();
}

void PlaySession::StartAtLevel(int number) {
    const int count = static_cast<int>(ReadCampaign(host)["levels"].size());
    // Checked against the campaign as it stands now, so levels have to be added or replaced before
    // this call.
    if (number < 1 || number > count)
        throw PlayError(fmt::format("there is no level {}: the campaign has levels 1 to {}", number, count));

    _startLevel = number;
}

void PlaySession::AddLevel(std::string_view text, const std::string& file) {
    // A line copied out of the database may still end with its comma.
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end != std::string_view::npos && text[end] == ',') text = text.substr(0, end);

    Json campaign = ReadCampaign(host);
    LevelDatabase common;
    Level level;
    Json line;
    try {
        line = *Documents::Parse(text, file);
        JsonReader(JsonReader::Form::Authored, kCampaignFile)
            .Read(campaign.value("commonHouse", Json::object()), ValueOf(common.commonHouse));
        JsonReader(JsonReader::Form::Authored, file).Read(line, ValueOf(level));
    } catch (const DataError& error) {
        throw PlayError(error.what());
    }
    // The shared values complete only the level that is checked. What joins the campaign is the
    // line as written.
    common.Complete(level);
    if (const std::string fault = LevelRanges::FirstFault(level, line); !fault.empty())
        throw PlayError(file + ": " + fault);

    campaign["levels"].push_back(line);
    host.assets[kCampaignFile] = campaign.dump();
    // Comes after the asset is stored, because StartAtLevel reads the campaign again and would
    // otherwise find the new number one too high. Every check above throws before the asset
    // changes, so a rejected level leaves the campaign as it was.
    StartAtLevel(static_cast<int>(campaign["levels"].size()));
}

void PlaySession::Start() {
    // Must be read before the runtime is replaced: it folds the running game's count into the
    // total, so 2 from earlier starts and 3 from this one carry over as 5.
    _earlierExceptions = Exceptions();
    _screen.reset();
    host.drawsEveryFrame = drawsEveryFrame;
    _runtime.emplace(host);
    // The exchange empties the field, so a later start keeps the player's own progress. The record
    // is written before the first scene loads.
    if (_startLevel) MovePlayerTo(*std::exchange(_startLevel, std::nullopt));
    _runtime->LoadFirstScene(firstScene);
}

void PlaySession::MovePlayerTo(int number) {
    // Read as the game reads it, so that a damaged record is set aside and its good copy comes back; the rest of
    // the progress stays.
    const SavedFile file(ReactivePlayerData::kFileName);
    Json player = Json::object();
    file.Load([&](const std::string& text) {
        // Called only for its checks: if it throws, the text never reaches `player`.
        ReactivePlayerData::Parse(text);
        player = ParseJson(text);
    });
    // Stored counting from 0, so level 12 is saved as 11.
    player["currentLevel"] = {{"value", number - 1}};
    player["won"] = false;
    file.Save(player.dump());
}

void PlaySession::Quit() {
    Runtime::Current().Quit();
}

void PlaySession::Step() {
    const auto frame = [this] {
        Runtime::Current().Step(kFrame);
        if (drawsEveryFrame) Screen().Present();
    };
    // A wrapper has to call the function it is given, or the game does not advance in this step.
    if (runFrame) {
        runFrame(frame);
    } else {
        frame();
    }
    if (pointerLog) LogPointer(host, *pointerLog);
}

void PlaySession::Wait(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool PlaySession::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. Half a second
    // allows 30 frames and 31 tests; a time that rounds to 0 frames tests once and steps not at
    // all.
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void PlaySession::Press(Vec2 point) {
    host.input.Press(point);
    Step();
}

void PlaySession::Move(Vec2 point) {
    host.input.Move(point);
    Step();
}

void PlaySession::Release() {
    host.input.Release();
    Step();
}

void PlaySession::SetFocus(bool hasFocus) {
    // A held pointer is cancelled before the runtime hears of the lost focus, so no press outlasts
    // it.
    if (!hasFocus) host.input.Cancel();
    Runtime::Current().SetFocus(hasFocus);
    Step();
}

void PlaySession::Tap(const std::string& name) {
    Press(FindTapPoint(name));
    Release();
}

OffscreenScreen& PlaySession::Screen() {
    if (!_screen || _screen->Size() != host.screenSize) {
        // Dropped first so that the old window is gone before the new one opens; the assignment
        // alone would have both alive for a moment.
        _screen.reset();
        _screen = std::make_unique<OffscreenScreen>(host.screenSize);
    }
    return *_screen;
}

Texture PlaySession::Shot() {
    Texture picture = Screen().Draw();
    // Copied because Start or a new screen size discards the screen, while the counts of the last
    // shot can still be asked for.
    _drawCalls = _screen->DrawCalls();
    _triangles = _screen->Triangles();
    return picture;
}

double PlaySession::Seconds() {
    return static_cast<double>(Time::Frame()) * kFrame;
}

int PlaySession::Exceptions() const {
    return _earlierExceptions + (_runtime ? ReportedExceptionCount() : 0);
}

}  // namespace hearthline
