/*
 * Finds a reactive property from the settings and decides when to follow it. `Check` looks it up
 * by field name in the kernel or a view, or by number in the player's records, and derived classes
 * subscribe to it in `Follow`. The binding is made either once, when the kernel is loaded, or
 * briefly at each enable; `onlyWhenEnable` picks one of the two.
 */
#include "ui/binding/sources/BaseBindingSource.h"

#include "data/player/PlayerDataController.h"
#include "framework/kernel/GameKernel.h"
#include "framework/kernel/RxKernel.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeOf.h"

namespace hearthline {

Value BaseBindingSource::Check() const {
    if (bindingFrom == BindingFrom::GameKernel) {
        return FindField(Kernel(), fmt::format("{}({})", Kernel().Description(), ClassName<GameKernel>()));
    }
    if (bindingFrom == BindingFrom::View) return view ? FindField(*view, view->Description()) : Missing("View is Null");

    const ReactiveProperty<int>* property = PlayerDataController::GetProperty(bindingFrom, value);
    return property ? ValueOf(*property) : Value();
}

// A view's object called "Hud" with the property "coins" gives "Hud_coins". `view` must be set for
// that case; a source that is not listed here throws.
std::string BaseBindingSource::GetEnumName() const {
    switch (bindingFrom) {
        case BindingFrom::View: return view->Object().Name() + "_" + propertyName;
        case BindingFrom::PlayerData: return EnumName(static_cast<PlayerDataEnum>(value));
        case BindingFrom::SessionData: return EnumName(static_cast<SessionDataEnum>(value));
        case BindingFrom::WaveSessionData: return EnumName(static_cast<WaveSessionDataEnum>(value));
        case BindingFrom::Settings: return EnumName(static_cast<SettingsDataEnum>(value));
        case BindingFrom::GameKernel: return "GameRoot_" + propertyName;
    }
    throw ArgumentOutOfRangeError("bindingFrom");
}

void BaseBindingSource::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    DoBind();
}

void BaseBindingSource::OnEnable() {
    // Subscribing pushes the present value, and disposing at once stops any later ones. An enable
    // before the kernel exists pushes nothing.
    if (onlyWhenEnable && RxKernel::Instance) Follow().Dispose();
}

void BaseBindingSource::DoBind() {
    if (!onlyWhenEnable) Follow().AddTo(*this);
}

// The field must exist and also be reactive, since a plain field would give `Follow` nothing to
// subscribe to. Each failure is logged with its own reason and gives an empty value.
Value BaseBindingSource::FindField(const Component& owner, const std::string& ownerName) const {
    const Value object = Value::OfListed(owner);
    const Member* field = object ? object.GetType().FindField(propertyName) : nullptr;
    if (!field) return Missing(ownerName + " doesn't contain  " + propertyName);
    if (field->type().kind != Type::Kind::Reactive) return Missing(propertyName + " is not a Property");
    return object.Get(*field);
}

Value BaseBindingSource::Missing(const std::string& reason) const {
    Log::ErrorAt(Object(), "Error : " + reason);
    return {};
}

}  // namespace hearthline
