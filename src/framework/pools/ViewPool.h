#pragma once

#include "framework/helpers/Hierarchy.h"
#include "framework/pools/BasePoolItem.h"
#include "framework/pools/UnusedPlaces.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hearthline {

/// Views made from one template and handed out again once they are inactive. Copies of a pool are
/// the same pool; a default one is empty and can make nothing.
template <class T>
class ViewPool {
public:
    ViewPool() = default;

    /// Returned items go under `storeContainer`, or else under `instantiateParent`. With `viewFirst`
    /// the items that already lie under `instantiateParent` are adopted. `name` numbers the items.
    explicit ViewPool(Ref<T> itemTemplate, Ref<Transform> instantiateParent = nullptr,
                      Ref<Transform> storeContainer = nullptr, bool viewFirst = false, std::string name = "") {
        if (!itemTemplate) Log::Error("Have null template in descrippor");
        _stock->_template = itemTemplate;
        _stock->InstantiateParent = instantiateParent;
        _stock->StoreContainer = storeContainer ? storeContainer : instantiateParent;
        _stock->_name = std::move(name);
        if (viewFirst && instantiateParent) AdoptChildren();
    }

    Ref<T> Template() const { return _stock->_template; }
    /// Every item, in the order of making.
    const std::vector<Ref<T>>& List() const { return _stock->List; }
    /// The items rented and not yet returned, in the order of renting.
    const std::vector<Ref<T>>& ActiveItems() const {
        _stock->CloseGaps();
        return _stock->ActiveItems;
    }
    int ActiveCount() const { return SizeOf(_stock->ActiveItems) - _stock->gaps; }
    T& operator[](int index) const { return *At(ActiveItems(), index); }

    /// The first inactive item in the order of making, or else a new one.
    T& Rent() { return Rent(_stock->InstantiateParent); }
    T& Rent(Vec3 position) { return Rent(_stock->InstantiateParent, position); }

    T& Rent(Ref<Transform> parent, std::optional<Vec3> position = std::nullopt) {
        T& item = TakeUnusedOrMake();
        if (position) item.GetTransform().SetPosition(*position);
        item.Object().SetActive(true);
        Prepare(item, parent);

        // It is still listed if it was switched off without being returned.
        _stock->EndRent(item);
        item._activePlace = SizeOf(_stock->ActiveItems);
        _stock->ActiveItems.emplace_back(item);
        item._isRented = true;
        item.OnRent();
        return item;
    }

    void Return(T& item) { _stock->Return(item); }

    void ReturnAll() {
        MyForeach([](T& item) { item.Return(); });
    }

    void DestroyAll() {
        MyForeach([](T& item) { item.DestroyView(); });
    }

    /// Visits the rented items from the last to the first; the action may return any of them.
    template <class Action>
    void MyForeach(Action action) {
        for (const std::vector<Ref<T>> rented(ActiveItems().rbegin(), ActiveItems().rend());
             const Ref<T>& item : rented) {
            if (item && item->_isRented) action(*item);
        }
    }

    /// Makes inactive items until the pool holds this many.
    void PrePool(int number) {
        while (SizeOf(List()) < number) {
            T& item = Make();
            item.Object().SetActive(false);
            Prepare(item, _stock->InstantiateParent);
        }
    }

    /// Destroys every item.
    void Clear() {
        for (int i = SizeOf(List()) - 1; i >= 0; --i) {
            const Ref<T> item = List()[i];
            if (item) item->Object().SetActive(false);
            if (item) item->Object().Destroy();
        }
        _stock->List.clear();
        _stock->ActiveItems.clear();
        _stock->gaps = 0;
        *_stock->unused = UnusedPlaces();
    }

private:
    /// The pool proper, which its items point at and so must not move with its owner.
    struct Stock final : IPool {
        std::string _name;
        std::vector<Ref<T>> List;
        std::vector<Ref<T>> ActiveItems;
        Ref<Transform> InstantiateParent;
        Ref<Transform> StoreContainer;
        Ref<T> _template;
        std::shared_ptr<UnusedPlaces> unused = std::make_shared<UnusedPlaces>();

        void Return(BasePoolItem& item) override {
            item.Object().SetActive(false);
            item.GetTransform().SetParent(StoreContainer, Keep::World);
            EndRent(item);
        }

        /// A returned item leaves a gap in `ActiveItems`, so that returning does not depend on how many are rented.
        /// The gaps are closed before anyone sees the list, and once they are half of it.
        void EndRent(BasePoolItem& item) {
            if (!std::exchange(item._isRented, false)) return;
            if (!HasIndex(ActiveItems, item._activePlace)) return;
            Ref<T>& rented = ActiveItems[item._activePlace];
            if (rented.Identity() != item.Identity()) return;

            rented = nullptr;
            ++gaps;
            if (gaps * 2 > SizeOf(ActiveItems)) CloseGaps();
        }

        void CloseGaps() {
            if (gaps == 0) return;
            std::erase_if(ActiveItems, [](const Ref<T>& rented) { return !rented.Identity().IsSet(); });
            for (int place = 0; place < SizeOf(ActiveItems); ++place) {
                if (T* item = ActiveItems[place].Get()) item->_activePlace = place;
            }
            gaps = 0;
        }

        int gaps = 0;
    };

    void AdoptChildren() {
        for (const Ref<T>& child : QuorlExtensions::GetComponentsInFirstBornChildren<T>(*_stock->InstantiateParent)) {
            child->ResetItem();
            Enlist(*child);
        }
    }

    T& TakeUnusedOrMake() {
        while (const std::optional<int> place = _stock->unused->TakeFirst()) {
            T* item = List()[*place].Get();
            if (item && item->IsUnused()) return *item;
        }
        return Make();
    }

    T& Make() {
        T& item = Instantiate(_stock->_template);
        if (!_stock->_name.empty()) item.Object().SetName(_stock->_name + " " + std::to_string(List().size()));
        Enlist(item);
        return item;
    }

    void Enlist(T& item) {
        item._unusedPlaces = _stock->unused;
        item._place = SizeOf(List());
        _stock->List.emplace_back(item);
        if (item.IsUnused()) _stock->unused->Add(item._place);
    }

    void Prepare(BasePoolItem& item, Ref<Transform> parent) {
        item.ResetItem();
        item.CheckRegister();
        item.SetPoolOwner(_stock);
        item.GetTransform().SetParent(parent, Keep::Local);
    }

    std::shared_ptr<Stock> _stock = std::make_shared<Stock>();
};

namespace ViewPoolExtensions {

template <class T>
ViewPool<T> CreatePool(Ref<T> itemTemplate, Ref<Transform> container = nullptr) {
    return ViewPool<T>(itemTemplate, container);
}

template <class T>
std::vector<ViewPool<T>> CreatePools(const std::vector<Ref<T>>& templates, Ref<Transform> container = nullptr) {
    std::vector<ViewPool<T>> pools;
    pools.reserve(templates.size());
    for (const Ref<T>& itemTemplate : templates) pools.push_back(CreatePool(itemTemplate, container));
    return pools;
}

template <class T>
void ReturnAll(std::vector<ViewPool<T>>& pools) {
    for (ViewPool<T>& pool : pools) pool.ReturnAll();
}

}  // namespace ViewPoolExtensions

namespace QuorlExtensions {

template <class T>
void ReturnAll(std::map<int, ViewPool<T>>& pools) {
    for (auto& entry : pools) entry.second.ReturnAll();
}

}  // namespace QuorlExtensions

}  // namespace hearthline
