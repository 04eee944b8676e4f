#pragma once

#include "framework/views/BaseView.h"

#include <string>

namespace hearthline {

/// The kernel's clockwork: it saves the player's records, starts each new day, and asks the time
/// service for the date once.
class BaseKernel : public BaseView {
public:
    static inline Ref<BaseKernel> Instance;

    void Register() override;
    void OnKernelLoaded() override;

    virtual void OnNewDay();
    /// The save check.
    virtual void OnTick();

    void OnFocus(bool hasFocus) override;
    void OnQuit() override { OnTick(); }

    /// Keeps the day of the time service's answer; a text that is no date is ignored.
    static void StoreServerDate(const std::string& answer);

private:
    void AskTimeService();
    Routine WatchForMidnight();

    /// Empty when there is no time service.
    std::string timeScriptUrl;

    DESCRIBE(BaseKernel, BaseView)
};

}  // namespace hearthline
