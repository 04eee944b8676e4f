/*
 * Hands out and takes back the slots behind EntityId, raising a slot's generation on its return so
 * that old ids do not match the next tenant.
 */
#include "platform/core/Entity.h"

#include <vector>

namespace hearthline {

struct EntityId::Table {
    /// Slot 0 stands for no entity.
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> free;
};

EntityId::Table& EntityId::GetTable() {
    static Table table;
    return table;
}

EntityId EntityId::Issue(Entity& entity) {
    Table& table = GetTable();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growth may move the vector's storage, and Find reads through this pointer.
        _slots = table.slots.data();
    }
    EntityId id;
    id._slot = table.free.back();
    table.free.pop_back();
    id._generation = _slots[id._slot].generation;
    _slots[id._slot].entity = &entity;
    return id;
}

void EntityId::Retire() const {
    // A repeated call ends here, so a slot is not freed twice.
    if (!Find()) return;
    _slots[_slot] = {nullptr, _generation + 1};
    GetTable().free.push_back(_slot);
}

}  // namespace hearthline
