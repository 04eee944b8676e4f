/*
 * Keeps one list of the enabled drawables and gives subclasses their common sort key and colour.
 * Enabling appends a drawable; disabling takes it out without a search, because each one remembers
 * its slot.
 */
#include "platform/render/drawables/Drawable.h"

#include "platform/core/Static.h"
#include "platform/render/BatchList.h"

namespace hearthline {
namespace {

Static<std::vector<Drawable*>> visible;

}  // namespace

const std::vector<Drawable*>& Drawable::Visible() {
    return visible;
}

void Drawable::OnEnable() {
    _slot = visible.size();
    visible.push_back(this);
}

void Drawable::OnDisable() {
    // After a removal the old slot may hold another drawable or lie past the end, so a second call
    // does nothing.
    if (_slot >= visible.size() || visible[_slot] != this) return;

    // The last drawable fills the gap and learns its new slot, so removal changes the list's
    // order.
    visible[_slot] = visible.back();
    visible[_slot]->_slot = _slot;
    visible.pop_back();
}

void Drawable::ForeseePrograms(std::vector<ProgramKey>& keys) const {
    if (material) ProgramForecast::AddMesh(keys, *material, false);
}

Color Drawable::ShownColor(const Material& shown) const {
    return overrides.color.value_or(shown.color.value_or(kWhite));
}

SortKey Drawable::GetSortKey() const {
    using namespace std::string_view_literals;
    if (sortingLayer == "Background"sv) return {-1, sortingOrder};
    if (sortingLayer == "Foreground"sv) return {1, sortingOrder};
    return {0, sortingOrder};
}

}  // namespace hearthline
