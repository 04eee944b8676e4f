#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class Button;
class Dropdown;
class Label;

/// Lets a developer page through the remote values, and fetch them again.
class RemoteConfigDisplayPanel : public Component {
public:
    Ref<Button> ShowRemoteConfigValue;
    Ref<Button> Fetch;
    Ref<Button> Next;
    Ref<Button> Pre;
    Ref<Label> Status;
    Ref<Dropdown> SelectRemoteConfigKey;
    Ref<Label> RemoteConfigValue;
    /// The key behind each option of the dropdown.
    std::vector<int> values;

    void Start() override;

    /// Offers every key.
    void Load();
    static void PopulateDropDownWithEnum(Dropdown& dropdown, const EnumTable& targetEnum);

private:
    void Update() override;
    void Step(int direction);
    void ShowValue();

    DESCRIBE(RemoteConfigDisplayPanel, Component, ShowRemoteConfigValue, Fetch, Next, Pre, Status,
             SelectRemoteConfigKey, RemoteConfigValue, values)
    COMMANDS(Load)
};

}  // namespace hearthline
