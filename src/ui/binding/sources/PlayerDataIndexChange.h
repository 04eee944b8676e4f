#pragma once

#include "data/player/DataEnums.h"
#include "platform/reactive/ReactiveProperty.h"
#include "ui/binding/BaseIndexBindingAction.h"

#include <vector>

namespace hearthline {

/// Sets, or adds to, one integer of the player's records.
struct PlayerDataIndexChange {
    BindingFrom bindingFrom = BindingFrom::PlayerData;
    /// The number of the property in that record's enumeration.
    int propertyName = 0;
    int changeValue = 0;
    bool add = false;

    /// Null, and logged, when there is no such integer.
    ReactiveProperty<int>* Property() const;
    void Execute() const;

    DESCRIBE_RECORD(PlayerDataIndexChange, bindingFrom, propertyName, changeValue, add)
};

/// Changes that a button makes to the player's records before it acts.
class PlayerDataIndexChangeScript : public BaseView {
public:
    PlayerDataIndexChange data;
    std::vector<PlayerDataIndexChange> others;
    /// Shows the amount of `data`.
    Ref<BaseIndexBindingAction> action;

    void Execute() const;
    /// Raises the amount of `data`.
    void Add(int a);
    void Register() override;

    DESCRIBE(PlayerDataIndexChangeScript, BaseView, data, others, action)
    METHODS(Execute, Add)
};

using DataChangeScripts = std::vector<Ref<PlayerDataIndexChangeScript>>;

void ExecuteAll(const DataChangeScripts& scripts);

}  // namespace hearthline
