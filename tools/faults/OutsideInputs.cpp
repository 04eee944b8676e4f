/*
 * Builds the table of outside inputs that the trials damage, with the functions that place, load
 * and judge each one. Files and preferences are written through the running storage, while server
 * answers are put in the host's answer table under the addresses that the sample settings name.
 * The load functions mostly ignore the bytes they are passed, since the game reads them from where
 * they were placed. Their results are mostly dropped too: what counts is whether something throws
 * or the log complains.
 */
#include "faults/OutsideInputs.h"

#include "bot/GameProbe.h"
#include "data/player/PlayerDataController.h"
#include "faults/Samples.h"
#include "framework/kernel/BaseKernel.h"
#include "game/board/GameBoard.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "platform/outside/Outside.h"
#include "platform/outside/local/HttpRemoteValues.h"
#include "platform/outside/local/NotificationSchedule.h"
#include "platform/reflect/Json.h"
#include "platform/render/Texture.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "play/PlaySession.h"
#include "services/notifications/NotificationSystem.h"
#include "services/promotion/RemoteCrossAppLoader.h"
#include "services/remote/RemoteConfigHelper.h"

#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

using Bytes = const std::string&;

constexpr const char* kPreferencesFile = "Preferences.json";
constexpr const char* kSettingsFile = "Settings.json";

void Serve(HeadlessHost& host, const char* url, Bytes answer) {
    // These settings name the sample addresses. Without them the game would not ask at the address
    // that the answer is stored under.
    Storage::Write(kSettingsFile, Samples::Settings());
    host.answers[url] = DownloadResult{answer};
}

// The text becomes a string inside a sound JSON object, so damage to it reaches the code that
// reads the value and does not stop at the parser of the whole answer.
void ServeRemoteValue(HeadlessHost& host, RemoteConfigKey key, Bytes text) {
    const Json values{{RemoteConfigHelper::ToIntString(key), text}};
    // Damaged text may not be valid UTF-8, on which dump throws by default. The replace handler
    // puts a substitute character there instead.
    Serve(host, Samples::kRemoteValuesUrl, values.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void PlacePromotion(HeadlessHost& host, Bytes list) {
    // Static, so that the sheet is encoded once and not for each form.
    static const std::string sheet = Samples::Images().front();
    ServeRemoteValue(host, RemoteConfigKey::cross_app_data, list);
    host.answers[Samples::kImageUrl] = DownloadResult{sheet};
}

void PlaceImage(HeadlessHost& host, Bytes image) {
    PlacePromotion(host, Samples::Promotion());
    // This must follow PlacePromotion, which stores a sound image under the same address.
    host.answers[Samples::kImageUrl] = DownloadResult{image};
}

// Whether a record has a marker key is settled at compile time, so a type without one goes
// straight to the write. For a type with one, the load has to come before the write, so that the
// placed bytes are taken as belonging to the current period.
template <class Record>
void PlaceRecord(HeadlessHost& /*host*/, Bytes text) {
    // Loading marks a daily or weekly file as this period's.
    if constexpr (requires { Record::kMarkerKey; }) {
        if (!Preferences::Has(Record::kMarkerKey)) Record::Load();
    }
    Storage::Write(Record::kFileName, text);
}

template <class Record>
void LoadRecord(Bytes /*text*/) {
    Record::Load();
}

// Reads values of different types and then sets one, so that both reading and changing a damaged
// file are tried.
void LoadPreferences(Bytes /*text*/) {
    PlayerDataController::LastEpochDate();
    Preferences::GetFloat("LastEpochWeek");
    Preferences::GetString("SavedGame");
    PlayerDataController::SetLastLoggedEpochDate(1);
}

void LoadSettings(Bytes /*text*/) {
    IsWebUrl(Settings::Text("timeScriptUrl"));
    Settings::List("testDeviceIds");
}

void LoadRemoteValues(Bytes /*answer*/) {
    RemoteValueService& remote = Outside::Remote();
    // Activation waits for the fetch's callback, so the frame stepped below has to come before the
    // values are read.
    remote.Fetch(TimeSpan(), [&remote](FetchOutcome) { remote.Activate(); });
    Runtime::Current().Step(PlaySession::kFrame);

    for (const RemoteConfigKey key : EnumValues<RemoteConfigKey>()) {
        const RemoteValue value = remote.Value(RemoteConfigHelper::ToIntString(key));
        // Each value is read both ways whatever its type, so a text such as "sku_basil,sku_ember"
        // also goes through the number and boolean conversions.
        value.AsLong();
        value.AsBoolean();
    }
}

void LoadReminderTexts(Bytes text) {
    std::vector<NotifyItemInfo> texts;
    NotificationSystem::ParseJsonData(texts, text);
}

void LoadNotifications(Bytes /*text*/) {
    constexpr double kUntilDue = 2;
    Outside::Notifications();
    // The service has to exist before time passes, as stepping is what brings the notifications to
    // their due time.
    Runtime::Current().Step(kUntilDue);
    Runtime::Current().Step(kUntilDue);
}

void LoadImage(Bytes /*image*/) {
    // Reads the far corner, (9, 3) for a sheet of 10 by 4, so a size that does not match the
    // decoded pixels has a chance to show.
    const auto check = [](const Asset<Texture>& sheet) { sheet->GetPixel(sheet->Width() - 1, sheet->Height() - 1); };
    // A failed download or decoding arrives here as an error value. Logging it turns it into the
    // complaint that InputFeeder::Feed looks for.
    const auto complain = [](const std::exception_ptr& error) { Log::Error(MessageOf(error)); };
    RemoteCrossAppLoader::GetWWWTexture2D(Samples::kImageUrl).Subscribe(check, complain);
    Runtime::Current().Step(PlaySession::kFrame);
}

// Accept checks the syntax without throwing. Well-formed JSON of the wrong shape, such as [] in
// place of an object, therefore does not have to raise a complaint.
bool IsNotJson(Bytes text) {
    return !Json::accept(text);
}

/// For the values whose absence is an empty text.
bool IsNeitherJsonNorEmpty(Bytes text) {
    return !text.empty() && IsNotJson(text);
}

std::vector<OutsideInput> ListInputs() {
    using Stage = OutsideInput::Stage;
    using Daily = ReactivePlayerDailyData;
    using Weekly = ReactivePlayerWeeklyData;
    // A load that needs the board or other parts of a started game takes Level, and one whose
    // result a runtime may keep takes NewRuntime. An image must raise a complaint just when its
    // first four bytes are not those of a PNG. One that is broken further on may be refused or
    // taken.
    return {
        {"player-data",
         Stage::Level,
         {Samples::PlayerData()},
         PlaceRecord<ReactivePlayerData>,
         LoadRecord<ReactivePlayerData>,
         IsNotJson},
        {"daily-data", Stage::Level, {Samples::DailyData()}, PlaceRecord<Daily>, LoadRecord<Daily>, IsNotJson},
        {"weekly-data", Stage::Level, {Samples::WeeklyData()}, PlaceRecord<Weekly>, LoadRecord<Weekly>, IsNotJson},
        {"preferences",
         Stage::NewRuntime,
         {Samples::Preferences()},
         [](HeadlessHost&, Bytes text) { Storage::Write(kPreferencesFile, text); },
         LoadPreferences,
         IsNotJson},
        {"saved-game",
         Stage::Level,
         {Samples::SavedGame()},
         [](HeadlessHost&, Bytes text) { Preferences::SetString("SavedGame", text); },
         [](Bytes) { GameProbe::Board()->SavedGame(); },
         IsNeitherJsonNorEmpty},
        {"settings",
         Stage::NewRuntime,
         {Samples::Settings()},
         [](HeadlessHost&, Bytes text) { Storage::Write(kSettingsFile, text); },
         LoadSettings,
         IsNotJson},
        {"remote-values",
         Stage::NewRuntime,
         {Samples::RemoteValues()},
         [](HeadlessHost& host, Bytes answer) { Serve(host, Samples::kRemoteValuesUrl, answer); },
         LoadRemoteValues,
         IsNotJson},
        {"promotion",
         Stage::Level,
         {Samples::Promotion()},
         PlacePromotion,
         [](Bytes list) { RemoteCrossAppLoader::ReadList(list); },
         IsNotJson},
        {"reminder-texts",
         Stage::Level,
         {Samples::ReminderTexts()},
         [](HeadlessHost& host, Bytes text) { ServeRemoteValue(host, RemoteConfigKey::notifications_value, text); },
         LoadReminderTexts,
         IsNeitherJsonNorEmpty},
        {"notifications",
         Stage::NewRuntime,
         {Samples::Notifications()},
         [](HeadlessHost&, Bytes text) { Storage::Write(NotificationSchedule::kFileName, text); },
         LoadNotifications,
         IsNotJson},
        {"image", Stage::NewRuntime, Samples::Images(), PlaceImage, LoadImage,
         [](Bytes image) { return !image.starts_with("\x89PNG"); }},
        // Nothing depends on the time service, so an answer that is no date is dropped in silence.
        {"time", Stage::Level, Samples::Times(),
         [](HeadlessHost& host, Bytes answer) { Serve(host, Samples::kTimeUrl, answer); }, BaseKernel::StoreServerDate,
         [](Bytes) { return false; }},
    };
}

}  // namespace

std::span<const OutsideInput> OutsideInputs() {
    // Built on the first call and kept until the program ends, which the spans, the references and
    // InputFeeder's stored reference rely on.
    static const std::vector<OutsideInput> inputs = ListInputs();
    return inputs;
}

const OutsideInput& FindOutsideInput(std::string_view name) {
    std::string names;
    for (const OutsideInput& input : OutsideInputs()) {
        if (input.name == name) return input;
        // The names passed on the way are gathered for the message, so by the time the search
        // fails the list is complete.
        names += fmt::format(" {}", input.name);
    }
    throw PlayError("the outside inputs are:" + names);
}

}  // namespace hearthline
