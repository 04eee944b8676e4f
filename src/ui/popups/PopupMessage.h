#pragma once

#include "framework/views/BaseView.h"

#include <string>

namespace hearthline {

class RichText;
class RxAnimator;

/// The toast: a line that moves in, stays a moment and moves out, without blocking input.
class PopupMessage : public BaseView {
public:
    Ref<hearthline::RxAnimator> RxAnimator;
    Ref<RichText> Text;

    /// A message that comes while another is showing is dropped.
    void ShowMessage(const std::string& message);
    bool IsShowing() const { return !_motion.IsDisposed(); }

private:
    Subscription _motion;

    DESCRIBE(PopupMessage, BaseView, RxAnimator, Text)
    METHODS(ShowMessage)
};

}  // namespace hearthline
