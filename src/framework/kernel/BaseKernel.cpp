#include "framework/kernel/BaseKernel.h"

#include "data/player/PlayerDataController.h"
#include "framework/helpers/Dates.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/reactive/Timers.h"
#include "platform/storage/Settings.h"

namespace hearthline {

namespace {

constexpr double kSaveInterval = 3;
/// Keeps a timer that fires a moment early from being armed for the same midnight again.
constexpr double kRestAfterMidnight = 5;

double SecondsToMidnight() {
    const DateTime now = DateTime::Now();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

void LogRequestError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        Log::Error(exception.what());
    }
}

}  // namespace

void BaseKernel::Register() {
    BaseView::Register();
    Instance = this;
    timeScriptUrl = Settings::Text("timeScriptUrl");
}

void BaseKernel::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    AskTimeService();
    // Guarded, so that one failed check does not end the saving for the rest of the run.
    DisposeWith(Timers::Interval(kSaveInterval).Subscribe([this] { Guarded([this] { OnTick(); }); }), *this);
    RunRoutine(WatchForMidnight());
}

void BaseKernel::OnNewDay() {
    PlayerDataController::OnNewDay();
}

void BaseKernel::OnTick() {
    PlayerDataController::CheckSave();
}

void BaseKernel::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        // The ticks stand still while the game is paused, and a phone may end it without another word.
        OnTick();
    } else if (QuorlExtensions::GetEpochDate() != PlayerDataController::LastEpochDate()) {
        PlayerDataController::OnNewDay();
    }
}

void BaseKernel::AskTimeService() {
    if (timeScriptUrl.empty()) return;
    DisposeWith(Http::GetText(timeScriptUrl).Subscribe(StoreServerDate, LogRequestError), *this);
}

void BaseKernel::StoreServerDate(const std::string& answer) {
    const std::optional<DateTime> date = DateTime::TryParse(answer);
    if (!date) return;

    const int dayKey = MyArrayExtensions::ToEpoch(*date);
    PlayerDataController::SetLastLoggedEpochDate(dayKey);
    Log::Info("Epoch Server Time:{0}", dayKey);
}

Routine BaseKernel::WatchForMidnight() {
    while (true) {
        co_await Seconds(SecondsToMidnight());
        Guarded([this] { OnNewDay(); });
        co_await Seconds(kRestAfterMidnight);
    }
}

}  // namespace hearthline
