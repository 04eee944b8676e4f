#pragma once

#include "framework/views/BaseView.h"

#include <vector>

namespace hearthline {

class DialogView;

/// The owner of the dialogs below it, which it shows one at a time.
class DialogParent : public BaseView {
public:
    /// Finds them, and becomes their parent, on first use.
    const std::vector<Ref<DialogView>>& AllPopups();

    virtual void CloseAll();
    virtual void OnItemClose() {}
    /// A dialog is about to be shown.
    virtual void OnShow() {}

    void Start() override;

private:
    std::vector<Ref<DialogView>> _allPopups;

    DESCRIBE(DialogParent, BaseView)
    METHODS(CloseAll)
};

}  // namespace hearthline
