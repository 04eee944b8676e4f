#pragma once

#include "framework/locators/LazyIndexServiceLocator.h"
#include "platform/canvas/controls/Button.h"
#include "ui/popups/InScreenPopup.h"

#include <optional>
#include <vector>

namespace hearthline {

/// A popup that shows one of several entries, each of which has an `Id` and a `BtnClose`.
template <class Entry>
class EntryPopup : public InScreenPopup {
public:
    std::vector<Ref<Entry>> Templates;
    Ref<Transform> PackParent;

    /// The entries that lie under `PackParent` and those that have been made since.
    LazyIndexServiceLocator<Entry>& List() {
        if (!_list) {
            _list.emplace(PackParent, Templates, [this](Entry& entry) { CloseOnClick(entry); });
            for (int i = 0; i < _list->Count(); ++i) CloseOnClick(*(*_list)[i]);
        }
        return *_list;
    }

protected:
    void Register() override {
        InScreenPopup::Register();
        List();
    }

    void Prepare() override {}

    Entry& ShowOnly(int id) {
        Entry& entry = *List().GetService(id);
        List().DeactiveAll();
        entry.Show();
        return entry;
    }

private:
    void CloseOnClick(const Entry& entry) {
        const auto closeAll = [this] {
            List().DeactiveAll();
            ClosePopup();
        };
        if (entry.BtnClose) entry.BtnClose->OnClick(closeAll).AddTo(*this);
    }

    std::optional<LazyIndexServiceLocator<Entry>> _list;

    DESCRIBE(EntryPopup, InScreenPopup, Templates, PackParent)
};

}  // namespace hearthline
