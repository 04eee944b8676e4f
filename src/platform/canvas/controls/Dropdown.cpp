/*
 * Keeps caption, list and chosen index in step. Rows are made when the list is first opened, and
 * again after new options have replaced them.
 */
#include "platform/canvas/controls/Dropdown.h"

#include "platform/core/Errors.h"

namespace hearthline {

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    _chosen = 0;
    for (const Ref<SceneObject>& row : std::exchange(_rows, {})) row->Destroy();
    ShowChoice();
}

void Dropdown::Choose(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0; with none, the index stays 0.
    const int earlier = std::exchange(_chosen, std::clamp(index, 0, std::max(SizeOf(options) - 1, 0)));
    ShowChoice();
    // Choosing the same option again closes the list but announces nothing.
    if (_chosen != earlier) onValueChanged.OnNext(_chosen);
}

void Dropdown::Activate() {
    if (_rows.empty()) MakeRows();
    list->SetActive(!list->IsActive());
}

void Dropdown::MakeRows() {
    for (int i = 0; i < SizeOf(options); ++i) {
        Button& row = Instantiate(rowTemplate, rowTemplate->GetTransform().Parent());
        row.Object().GetComponentInChildren<Label>()->text = options[i];
        // The captured index stays right because rows are destroyed whenever the options are
        // replaced.
        row.OnClick([this, i] { Choose(i); }).AddTo(*this);
        row.Object().SetActive(true);
        _rows.emplace_back(row.Object());
    }
}

void Dropdown::ShowChoice() {
    if (caption) caption->text = HasIndex(options, _chosen) ? options[_chosen] : "";
    if (list) list->SetActive(false);
}

}  // namespace hearthline
