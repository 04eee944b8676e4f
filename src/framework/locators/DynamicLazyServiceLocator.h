#pragma once

#include "framework/locators/LazyIndexServiceLocator.h"
#include "framework/locators/ServiceLocator.h"

namespace hearthline {

/// Finds by id or by class. The two ways keep their own copies, so a template that is asked for in
/// both is made twice.
template <class T>
class DynamicLazyServiceLocator : public LazyIndexServiceLocator<T> {
public:
    using Base = LazyIndexServiceLocator<T>;

    DynamicLazyServiceLocator(Ref<Transform> parent, std::vector<Ref<T>> templates,
                              typename Base::Callback onInstantiate = nullptr)
        : Base(parent, std::move(templates), std::move(onInstantiate)) {
        for (const Ref<T>& child : this->_list) {
            T& component = *child;
            if (!component.IgnoreType()) TypeDict.Add(typeid(component), component);
        }
    }

    using Base::GetService;

    template <class Wanted>
    Ref<Wanted> GetService() {
        return FindOrMakeByClass(TypeDict, this->Templates, this->Parent, typeid(Wanted), Creation::AtOnce)
            .template As<Wanted>();
    }

    Ref<T> GetBaseService(const std::type_info& type) {
        return FindOrMakeByClass(TypeDict, this->Templates, this->Parent, type, Creation::WhenShown);
    }

    template <class Wanted>
    bool HasItem() const {
        return TypeDict.Contains(typeid(Wanted));
    }

private:
    ComponentMap<std::type_index, T> TypeDict;
};

}  // namespace hearthline
