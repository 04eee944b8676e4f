#pragma once

#include "framework/views/BaseView.h"

#include <functional>
#include <string>

namespace hearthline {

/// Runs the handler at each click on the button of the component's own object, for as long as the
/// component lives. An object without a button is logged.
void OnOwnClick(Component& owner, std::function<void()> handler);

/// A button with one function, after which its object is named.
class BaseButton : public BaseView {
public:
    bool dButton = false;

    /// "btn_" and the function.
    virtual std::string GetName() = 0;
    void Rename() { Object().SetName(GetName()); }
    void MoveUp() {}

    DESCRIBE(BaseButton, BaseView, dButton)
    COMMANDS(Rename, MoveUp)
};

}  // namespace hearthline
