#pragma once

#include "data/player/DataEnums.h"
#include "framework/views/BaseView.h"
#include "platform/reflect/Value.h"

#include <string>

namespace hearthline {

/// Finds one reactive property by its settings and pushes the property's values to binding actions.
class BaseBindingSource : public BaseView {
public:
    /// Pushes the present value at each enable instead of following the property.
    bool onlyWhenEnable = false;
    BindingFrom bindingFrom = BindingFrom::View;
    /// For the player's records: the number of the property in that record's enumeration.
    int value = 0;
    /// For a view or the kernel: the name of the field.
    Ref<Component> view;
    std::string propertyName;

    /// The reactive property, of whatever kind; empty, and logged, when there is none.
    Value Check() const;
    /// A name for the property, to show to people.
    std::string GetEnumName() const;

    void OnKernelLoaded() override;
    void OnEnable() override;

protected:
    /// Pushes the property's present value, and then each new one until the result is disposed.
    virtual Subscription Follow() = 0;

private:
    void DoBind();
    Value FindField(const Component& owner, const std::string& ownerName) const;
    Value Missing(const std::string& reason) const;

    DESCRIBE(BaseBindingSource, BaseView, onlyWhenEnable, bindingFrom, value, view, propertyName)
};

}  // namespace hearthline
