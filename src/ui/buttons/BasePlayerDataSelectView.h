#pragma once

#include "data/player/SerializableDictionary.h"
#include "platform/reactive/ReactiveProperty.h"
#include "ui/binding/BaseToggleBindingAction.h"

namespace hearthline {

class Button;

/// One of several things that the player may own and may choose.
class BasePlayerDataSelectView : public BaseView {
public:
    int Key = 0;
    int KeyIfDeselect = -1;
    ToggleActions ExistBindings;
    ToggleActions SelectedBindings;
    Ref<Button> SelectButton;
    Ref<Button> DeselectButton;

    void OnEnable() override { ShowExists(); }
    void OnKernelLoaded() override;

protected:
    /// What the player owns, by key.
    virtual IntegerSerializableDictionary& Source() = 0;
    /// The key of what is chosen.
    virtual ReactiveProperty<int>& Current() = 0;

private:
    bool Exists() { return Source().Exist(Key); }
    void ShowExists();
    void Choose(int key);

    DESCRIBE(BasePlayerDataSelectView, BaseView, Key, KeyIfDeselect, ExistBindings, SelectedBindings, SelectButton,
             DeselectButton)
};

}  // namespace hearthline
