#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/text/Text.h"

#include <string>
#include <vector>

namespace hearthline {

/// Shows the chosen one of some options, and on a click a list to choose from.
class Dropdown : public Control {
public:
    Ref<Label> caption;
    /// Active while the list is open.
    Ref<SceneObject> list;
    /// An inactive row with a label, which is copied beside itself for each option.
    Ref<Button> rowTemplate;
    Subject<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// Chooses the first option, without announcing it.
    void SetOptions(std::vector<std::string> newOptions);
    int Chosen() const { return _chosen; }
    /// The index is held within the options; a change is announced.
    void Choose(int index);

    void OnCreate() override { ShowChoice(); }

private:
    void Activate() override;
    void MakeRows();
    void ShowChoice();

    std::vector<std::string> options;
    int _chosen = 0;
    std::vector<Ref<SceneObject>> _rows;

    DESCRIBE(Dropdown, Control, caption, list, rowTemplate, options)
};

}  // namespace hearthline
