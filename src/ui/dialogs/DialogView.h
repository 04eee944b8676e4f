#pragma once

#include "animation/audio/SoundEnum.h"
#include "framework/views/BaseView.h"
#include "platform/core/Time.h"

#include <optional>
#include <vector>

namespace hearthline {

class BaseRxAnimator;
class Button;
class DialogParent;

/// A modal panel. Showing one closes any other, and closing one closes all.
class DialogView : public BaseView {
public:
    Ref<Button> CloseButton;
    Ref<DialogParent> Parent;
    /// Stops game time until the dialog goes, in whichever way.
    bool StopTimeWhenShow = false;
    std::vector<Ref<BaseRxAnimator>> Anims;
    SoundEnum SoundIn = SoundEnum::None;

    void SetParent(Ref<DialogParent> parent) { Parent = parent; }

    virtual void Close();
    virtual void Show();

    void Register() override;
    void OnDisable() override;

private:
    Routine WriteRecords();

    std::optional<Time::Hold> _stillTime;

    DESCRIBE(DialogView, BaseView, CloseButton, Parent, StopTimeWhenShow, Anims, SoundIn)
    METHODS(Close)
};

}  // namespace hearthline
