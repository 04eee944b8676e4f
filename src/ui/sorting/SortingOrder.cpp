/*
 * Writes drawing orders to sprites and canvases. `SortingOrder` works from named bands,
 * `SortingOrderComponent` from an order given by its caller, and `RendererOrderer` from two fixed
 * settings that it switches between. The orders are written only when one of these is called, so a
 * changed field shows at the next call.
 */
#include "ui/sorting/SortingOrder.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/Errors.h"
#include "platform/render/drawables/SpriteRenderer.h"

namespace hearthline {
namespace {

void SetOrders(const SpriteRenderers& renderers, int order) {
    for (const Ref<SpriteRenderer>& renderer : renderers) renderer->sortingOrder = order;
}

}  // namespace

void SortingOrder::Apply(const hearthline::SortingLayerData& data) const {
    const int band = static_cast<int>(data.SortingEnum);
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->sortingOrder = band + data.Offset;
    SetOrders(data.TargetRenderers, band + data.Offset);
    // These offsets count from the band, not from `data.Offset`. In band 140, an offset of 5 for
    // the main group and 2 for another gives 145 and 142.
    for (const OtherSortingLayerData& other : data.Others) SetOrders(other.TargetRenderers, band + other.Offset);
}

void SortingOrder::ApplyOther(int other) const {
    // This `Others` is the component's list of alternative settings, not the list of groups inside
    // one setting.
    Apply(At(Others, other));
}

void SortingOrderComponent::SetOrder(int origin) {
    Renderer().sortingOrder = origin + add;
}

void SortingOrderComponent::Copy() {
    // The whole order is taken, as if the origin were 0. Copying from a sprite that
    // `SetOrder(100)` has already moved to 103 stores 103, and not 3.
    add = Renderer().sortingOrder;
}

SpriteRenderer& SortingOrderComponent::Renderer() {
    // Looked up at first use and then kept. The object must have a sprite renderer, because the
    // result is used without a check.
    if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
    return *_spriteRenderer;
}

void RendererOrderer::Apply(bool isOn) const {
    for (const OrdererData& entry : Data) {
        for (const Ref<SpriteRenderer>& renderer : entry.Renderers) {
            renderer->sortingLayer = isOn ? entry.OnLayer : entry.Layer;
        }
        SetOrders(entry.Renderers, isOn ? entry.OnOrder : entry.Order);
    }
}

}  // namespace hearthline
