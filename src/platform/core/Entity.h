#pragma once

#include <cstdint>
#include <string>

namespace hearthline {

class Entity;

/// Names an entity without keeping it alive: a slot, and the generation of the slot's tenant.
class EntityId {
public:
    EntityId() = default;

    /// The entity, or null once it has been destroyed.
    Entity* Find() const {
        if (_slot == 0) return nullptr;
        const Slot& slot = _slots[_slot];
        return slot.generation == _generation ? slot.entity : nullptr;
    }

    /// Whether it ever named an entity, alive or not.
    bool IsSet() const { return _slot != 0; }
    std::uint64_t Key() const { return (std::uint64_t{_generation} << 32U) | _slot; }
    bool operator==(const EntityId&) const = default;

private:
    friend class Entity;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
    };
    struct Table;

    static Table& GetTable();
    static EntityId Issue(Entity& entity);
    void Retire() const;

    static inline Slot* _slots = nullptr;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that a `Ref` can point at: scene objects and their components.
class Entity {
public:
    Entity() : _id(EntityId::Issue(*this)) {}
    virtual ~Entity() { _id.Retire(); }
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Identity() const { return _id; }

    /// True from its destruction until its memory is freed at the end of the frame.
    bool IsDestroyed() const { return _id.Find() == nullptr; }

    /// The name and class, for the log: "btn_Pause (BuiltInButton)".
    virtual std::string Description() const = 0;

private:
    friend class SceneObject;

    /// Empties every reference to this entity.
    void RetireIdentity() const { _id.Retire(); }

    EntityId _id;
};

}  // namespace hearthline
