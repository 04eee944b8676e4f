/*
 * Gathers the dialogs below its object once, inactive ones too, and hands each itself as parent;
 * the list is then kept, and searched again only while it is empty.
 */
#include "ui/dialogs/DialogParent.h"

#include "ui/dialogs/DialogView.h"

namespace hearthline {

const std::vector<Ref<DialogView>>& DialogParent::AllPopups() {
    if (_allPopups.empty()) {
        _allPopups = Object().GetComponentsInChildren<DialogView>(Inactive::Include);
        for (const Ref<DialogView>& dialog : _allPopups) dialog->SetParent(this);
    }
    return _allPopups;
}

void DialogParent::CloseAll() {
    for (const Ref<DialogView>& dialog : AllPopups()) dialog->Object().SetActive(false);
}

void DialogParent::Start() {
    BaseView::Start();
    AllPopups();
}

}  // namespace hearthline
