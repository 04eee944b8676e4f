#pragma once

#include "framework/pools/ViewFirstParent.h"

#include <algorithm>
#include <vector>

namespace hearthline {

/// A list view with one child for each data item. Spare children stay inactive for later.
template <class T>
class TemplateParent : public ViewList<T> {
public:
    /// With `viewFirst` the views already under `parent` are adopted; otherwise `deleteAllChildren` clears it.
    TemplateParent(Ref<Transform> parent, Ref<T> viewTemplate, bool viewFirst = false, bool deleteAllChildren = false)
        : _parent(parent), _template(viewTemplate) {
        if (viewFirst) {
            _list = QuorlExtensions::GetComponentsInFirstBornChildren<T>(*parent);
            _activeList = _list;
        } else if (deleteAllChildren) {
            QuorlExtensions::DestroyAllChildren(*parent, true);
        }
    }

    /// Resets every view, then shows one for each item and calls `func(view, index, item)`.
    template <class Items, class Func>
    void Populate(const Items& items, Func func) {
        _activeList.clear();
        for (const Ref<T>& view : _list) {
            view->Object().SetActive(false);
            view->ResetView();
        }
        for (int i = 0; i < SizeOf(items); ++i) {
            T& view = TakeNext();
            view.Object().SetActive(true);
            func(view, i, items[i]);
        }
    }

    /// Calls `func(view, index, item)` on the views in use, without resetting or making any.
    template <class Items, class Func>
    void For(const Items& items, Func func) const {
        for (int i = 0; i < SizeOf(items); ++i) func((*this)[i], i, items[i]);
    }

    /// Shows one more view, at a world position under `parent`.
    T& Create(Vec3 position, Ref<Transform> parent) {
        T& view = TakeNext();
        view.GetTransform().SetParent(parent, Keep::World);
        view.GetTransform().SetPosition(position);
        view.Object().SetActive(true);
        return view;
    }

    void ReturnAll() {
        _activeList.clear();
        QuorlExtensions::SetActiveAll(_list, false);
    }

    template <class Predicate>
    void Return(Predicate predicate) {
        for (int i = this->Count() - 1; i >= 0; --i) {
            if (predicate((*this)[i])) RemoveAt(i);
        }
    }

    void RemoveAt(int index) {
        (*this)[index].Object().SetActive(false);
        _activeList.erase(_activeList.begin() + index);
    }

    bool Contains(const Ref<T>& view) const {
        return std::find(_activeList.begin(), _activeList.end(), view) != _activeList.end();
    }

private:
    using ViewList<T>::_activeList;

    /// Puts the first held view that is not in use, or else a new one, at the end of those in use.
    T& TakeNext() {
        const auto spare =
            std::find_if(_list.begin(), _list.end(), [this](const Ref<T>& view) { return !Contains(view); });
        const Ref<T> view = spare != _list.end() ? *spare : _list.emplace_back(Instantiate(_template, _parent));
        _activeList.push_back(view);
        return *view;
    }

    Ref<Transform> _parent;
    Ref<T> _template;
    std::vector<Ref<T>> _list;
};

}  // namespace hearthline
