#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

class RichText;

/// Shows the time left until midnight for as long as it is enabled.
class CountDownToNextDayScript : public Component {
public:
    void OnEnable() override;

private:
    void SetText() const;

    /// The label on its own object unless another is set.
    Ref<RichText> _txtResetIn;

    DESCRIBE(CountDownToNextDayScript, Component, _txtResetIn)
};

}  // namespace hearthline
