#pragma once

#include "framework/views/BaseView.h"

#include <memory>

namespace hearthline {

class BasePoolItem;
class UnusedPlaces;

/// What an item knows of its pool.
class IPool {
public:
    virtual ~IPool() = default;

    virtual void Return(BasePoolItem& item) = 0;
};

/// What a pool asks of its items.
class IPoolItem {
public:
    virtual ~IPoolItem() = default;

    virtual void CheckRegister() = 0;
    virtual void SetPoolOwner(std::weak_ptr<IPool> owner) = 0;
    virtual void Return() = 0;
    virtual void ResetItem() = 0;
    virtual void Spawn() = 0;
    virtual void Despawn() = 0;
    virtual bool IsUnused() const = 0;
    virtual void DestroyView() = 0;
};

/// A view that is rented from a `ViewPool` and given back instead of being destroyed.
class BasePoolItem : public BaseView, public IPoolItem {
public:
    void CheckRegister() override { BaseView::CheckRegister(); }
    virtual bool RegisterOnStart() const { return false; }
    void SetPoolOwner(std::weak_ptr<IPool> owner) override { pool = std::move(owner); }

    /// Deactivates the view and hands it back to its pool, if it has one.
    void Return() override;
    /// The last step of every rent.
    virtual void OnRent() {}
    virtual void AfterRent() {}
    /// The first step of every rent, once the object is active.
    void ResetItem() override {}
    void Spawn() override { Object().SetActive(true); }
    void Despawn() override { Object().SetActive(false); }
    void DestroyView() override { Return(); }

    bool IsUnused() const final { return !Object().IsActive(); }
    void DespawnAfter(float seconds);

private:
    template <class T>
    friend class ViewPool;

    void OnSwitchedOff() final;

    std::weak_ptr<IPool> pool;
    std::shared_ptr<UnusedPlaces> _unusedPlaces;
    int _place = 0;
    /// Its place among the pool's rented items.
    int _activePlace = -1;
    bool _isRented = false;

    DESCRIBE(BasePoolItem, BaseView)
    METHODS(Return)
};

}  // namespace hearthline
