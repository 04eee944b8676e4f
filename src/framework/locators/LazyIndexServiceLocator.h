#pragma once

#include "framework/locators/ComponentMap.h"
#include "framework/locators/GenericComponentContainer.h"

#include <functional>

namespace hearthline {

/// Finds the children of a container by their `Id()`, and makes those it lacks from templates,
/// once, leaving them inactive.
template <class T>
class LazyIndexServiceLocator : public GenericComponentContainer<T> {
public:
    using Callback = std::function<void(T&)>;

    LazyIndexServiceLocator(Ref<Transform> parent, std::vector<Ref<T>> templates, Callback onInstantiate = nullptr)
        : GenericComponentContainer<T>(parent),
          Templates(std::move(templates)),
          OnInstantiate(std::move(onInstantiate)) {
        for (const Ref<T>& child : this->_list) IndexDict.Add(child->Id(), *child);
    }

    /// Empty when neither a child nor a template has that id.
    Ref<T> GetService(int id) {
        if (IndexDict.Contains(id)) return IndexDict.Find(id);

        const Ref<T> source = FindTemplate(id);
        if (!source) return nullptr;

        T& copy = Instantiate(source, this->Parent);
        copy.Object().SetActive(false);
        if (OnInstantiate) OnInstantiate(copy);
        IndexDict.Add(id, copy);
        return copy;
    }

    bool Contains(int id) const { return IndexDict.Contains(id) || FindTemplate(id); }
    void DeactiveAll() const { IndexDict.DeactiveAll(); }

protected:
    std::vector<Ref<T>> Templates;

private:
    Ref<T> FindTemplate(int id) const {
        for (const Ref<T>& candidate : Templates) {
            if (candidate && candidate->Id() == id) return candidate;
        }
        return nullptr;
    }

    ComponentMap<int, T> IndexDict;
    Callback OnInstantiate;
};

}  // namespace hearthline
