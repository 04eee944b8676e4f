#pragma once

#include "platform/core/Errors.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace hearthline {

/// A handful of components by key, in the order in which they were added.
template <class Key, class T>
class ComponentMap {
public:
    bool Contains(const Key& key) const { return Place(key) != _entries.end(); }

    Ref<T> Find(const Key& key) const {
        const auto place = Place(key);
        return place != _entries.end() ? place->second : Ref<T>();
    }

    /// Throws `DuplicateKeyError` if the key is taken.
    void Add(const Key& key, T& component) {
        if (Contains(key)) throw DuplicateKeyError(component.Description() + " has the key of an earlier component");
        _entries.emplace_back(key, component);
    }

    /// Visits those that are there now; the action may add more.
    template <class Action>
    void ForEach(Action action) const {
        for (const Entry& entry : std::vector<Entry>(_entries)) {
            if (entry.second) action(*entry.second);
        }
    }

    void DeactiveAll() const {
        ForEach([](T& component) { component.Object().SetActive(false); });
    }

private:
    using Entry = std::pair<Key, Ref<T>>;

    auto Place(const Key& key) const {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> _entries;
};

}  // namespace hearthline
