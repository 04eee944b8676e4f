#pragma once

#include "framework/locators/ComponentMap.h"
#include "framework/locators/GenericComponentContainer.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"

#include <typeindex>

namespace hearthline {

/// Finds the children of a container by their exact class.
template <class T>
class ServiceLocator : public GenericComponentContainer<T> {
public:
    explicit ServiceLocator(Ref<Transform> parent) : GenericComponentContainer<T>(parent) {
        for (const Ref<T>& child : this->_list) {
            T& component = *child;
            ScreenContainer.Add(typeid(component), component);
        }
    }

    template <class Wanted>
    Ref<Wanted> GetService() {
        return GetService(typeid(Wanted)).template As<Wanted>();
    }

    virtual Ref<T> GetService(const std::type_info& type) { return ScreenContainer.Find(type); }
    virtual Ref<T> GetBaseService(const std::type_info& type) { return ScreenContainer.Find(type); }

    template <class Action>
    void ForEach(Action action) const {
        ScreenContainer.ForEach(action);
    }

protected:
    ComponentMap<std::type_index, T> ScreenContainer;
};

/// Whether a component that a locator makes is created at once or when its owner first shows it.
enum class Creation { AtOnce, WhenShown };

/// Looks a class up and, the first time, adds an inactive copy of the first template of exactly that class.
template <class T>
Ref<T> FindOrMakeByClass(ComponentMap<std::type_index, T>& made, const std::vector<Ref<T>>& templates,
                         Ref<Transform> parent, const std::type_info& type, Creation creation) {
    if (made.Contains(type)) return made.Find(type);

    for (const Ref<T>& candidate : templates) {
        const T* source = candidate.Get();
        if (!source || typeid(*source) != type) continue;

        T& copy = Instantiate(candidate, parent);
        if (creation == Creation::AtOnce) copy.Object().SetActive(true);
        copy.Object().SetActive(false);
        made.Add(type, copy);
        return copy;
    }
    if (creation == Creation::AtOnce) Log::Info("not found {0}", ClassName(type));
    return nullptr;
}

/// A locator that makes what it lacks from templates, once, and leaves it inactive.
template <class T>
class LazyServiceLocator : public ServiceLocator<T> {
public:
    LazyServiceLocator(Ref<Transform> parent, std::vector<Ref<T>> templates)
        : ServiceLocator<T>(parent), Templates(std::move(templates)) {}

    using ServiceLocator<T>::GetService;

    /// A new copy is activated for a moment, so that it registers; a class without a template is logged.
    Ref<T> GetService(const std::type_info& type) override {
        return FindOrMakeByClass(this->ScreenContainer, Templates, this->Parent, type, Creation::AtOnce);
    }

    /// The same without the activation and without the log line.
    Ref<T> GetBaseService(const std::type_info& type) override {
        return FindOrMakeByClass(this->ScreenContainer, Templates, this->Parent, type, Creation::WhenShown);
    }

    /// Whether it is there already; nothing is made.
    bool HasItem(const std::type_info& type) const { return this->ScreenContainer.Contains(type); }

    template <class Wanted>
    bool HasItem() const {
        return HasItem(typeid(Wanted));
    }

    void DeactiveAll() const { this->ScreenContainer.DeactiveAll(); }

private:
    std::vector<Ref<T>> Templates;
};

}  // namespace hearthline
