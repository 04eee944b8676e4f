/*
 * Connects a dropdown of remote keys with a label that shows the value of the chosen one. Load
 * fills the dropdown and the parallel list of keys, Start wires the controls, and each way of
 * choosing ends in ShowValue, which turns the option's index into a key. The status line is
 * rebuilt in every update.
 */
#include "services/debug/RemoteConfigDisplayPanel.h"

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Errors.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/RemoteConfigController.h"

namespace hearthline {

void RemoteConfigDisplayPanel::Start() {
    ShowRemoteConfigValue->OnClick([this] { ShowValue(); }).AddTo(*this);
    SelectRemoteConfigKey->onValueChanged.Subscribe([this] { ShowValue(); }).AddTo(*this);
    // The controller is looked up at the click, so it need not exist yet when the panel starts.
    Fetch->OnClick([] { AnalyticsController::Instance->remoteConfigController->FetchData(); }).AddTo(*this);
    Next->OnClick([this] { Step(1); }).AddTo(*this);
    Pre->OnClick([this] { Step(-1); }).AddTo(*this);
}

void RemoteConfigDisplayPanel::Load() {
    values.clear();
    // Entry i must be the key of option i in the dropdown, because ShowValue looks the key up by
    // the chosen index.
    for (const RemoteConfigKey key : EnumValues<RemoteConfigKey>()) values.push_back(static_cast<int>(key));
    PopulateDropDownWithEnum(*SelectRemoteConfigKey, EnumTableOf<RemoteConfigKey>());
}

void RemoteConfigDisplayPanel::PopulateDropDownWithEnum(Dropdown& dropdown, const EnumTable& targetEnum) {
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : targetEnum.Entries()) names.push_back(entry.name);
    dropdown.SetOptions(std::move(names));
}

void RemoteConfigDisplayPanel::Update() {
    Status->text = EnumName(AnalyticsController::DependencyStatus.Value()) + "/" +
                   EnumName(RemoteConfigController::FetchStatus.Value());
}

void RemoteConfigDisplayPanel::Step(int direction) {
    SelectRemoteConfigKey->Choose(SelectRemoteConfigKey->Chosen() + direction);
    ShowValue();
}

void RemoteConfigDisplayPanel::ShowValue() {
    const int index = SelectRemoteConfigKey->Chosen();
    // An index outside the list, as when nothing has been loaded, clears the text.
    RemoteConfigValue->text =
        HasIndex(values, index) ? AnalyticsController::GetStringValue(static_cast<RemoteConfigKey>(values[index])) : "";
}

}  // namespace hearthline
