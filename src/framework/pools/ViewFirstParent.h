#pragma once

#include "framework/helpers/Hierarchy.h"
#include "platform/core/Errors.h"

#include <vector>

namespace hearthline {

/// A row of views that can be counted, indexed and searched.
template <class T>
class ViewList {
public:
    int Count() const { return SizeOf(_activeList); }
    T& operator[](int index) const { return *At(_activeList, index); }

    /// Calls `func(view, index)` on each view.
    template <class Func>
    void Foreach(Func func) const {
        for (int i = 0; i < Count(); ++i) func((*this)[i], i);
    }

    template <class Predicate>
    Ref<T> Find(Predicate predicate) const {
        for (const Ref<T>& view : _activeList) {
            if (predicate(*view)) return view;
        }
        return nullptr;
    }

protected:
    std::vector<Ref<T>> _activeList;
};

/// The views that the direct children of a transform held when it was made.
template <class T>
class ViewFirstParent : public ViewList<T> {
public:
    explicit ViewFirstParent(const Transform& parent) {
        this->_activeList = QuorlExtensions::GetComponentsInFirstBornChildren<T>(parent);
    }

    void ReturnAll() const { QuorlExtensions::SetActiveAll(this->_activeList, false); }
};

}  // namespace hearthline
