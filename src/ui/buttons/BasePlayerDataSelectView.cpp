/*
 * Shows whether the player owns the item under Key and, at each change of the current choice,
 * whether that item is chosen. A click just writes the choice, and the bindings follow through the
 * subscription.
 */
#include "ui/buttons/BasePlayerDataSelectView.h"

#include "animation/audio/RxAudioManager.h"
#include "platform/canvas/controls/Button.h"
#include "ui/binding/Bindings.h"

namespace hearthline {

void BasePlayerDataSelectView::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    ShowExists();

    const auto showSelected = [this](int key) {
        QuorlExtensions::OnChangedAll(SelectedBindings, key == Key && Exists());
    };
    Source().OnChanged.Where([this](int key) { return key == Key; }).Subscribe([this] { ShowExists(); }).AddTo(*this);
    Current().Subscribe(showSelected).AddTo(*this);

    if (SelectButton) SelectButton->OnClick([this] { Choose(Key); }).AddTo(*this);
    if (DeselectButton) DeselectButton->OnClick([this] { Choose(KeyIfDeselect); }).AddTo(*this);
}

void BasePlayerDataSelectView::ShowExists() {
    QuorlExtensions::OnChangedAll(ExistBindings, Exists());
}

void BasePlayerDataSelectView::Choose(int key) {
    RxAudioManager::AudioClickButton();
    // Tests Key and not the key passed in, so KeyIfDeselect, -1 by default, need not be owned.
    if (Exists()) Current().Set(key);
}

}  // namespace hearthline
