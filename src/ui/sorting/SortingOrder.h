#pragma once

#include "platform/scene/Component.h"
#include "ui/sorting/SortOrderEnum.h"

#include <string>
#include <vector>

namespace hearthline {

class SpriteRenderer;

using SpriteRenderers = std::vector<Ref<SpriteRenderer>>;

struct OtherSortingLayerData {
    int Offset = 0;
    SpriteRenderers TargetRenderers;

    DESCRIBE_RECORD(OtherSortingLayerData, Offset, TargetRenderers)
};

/// Groups of sprites, each at its own offset within one band.
struct SortingLayerData {
    SortOrderEnum SortingEnum = SortOrderEnum::World2DDice0;
    int Offset = 0;
    SpriteRenderers TargetRenderers;
    std::vector<OtherSortingLayerData> Others;

    DESCRIBE_RECORD(SortingLayerData, SortingEnum, Offset, TargetRenderers, Others)
};

/// Moves sprites, and the canvas on its object, between the bands of the drawing order.
class SortingOrder : public Component {
public:
    hearthline::SortingLayerData SortingLayerData;
    std::vector<hearthline::SortingLayerData> Others;

    void Apply(const hearthline::SortingLayerData& data) const;
    void Apply() const { Apply(SortingLayerData); }
    void ApplyOther(int other) const;
    void Apply0() const { ApplyOther(0); }

    DESCRIBE(SortingOrder, Component, SortingLayerData, Others)
    COMMANDS(Apply, ApplyOther, Apply0)
};

/// Keeps its sprite at a fixed distance from a given order.
class SortingOrderComponent : public Component {
public:
    int add = 0;

    void SetOrder(int origin);
    /// Takes the sprite's present order as the distance.
    void Copy();

private:
    SpriteRenderer& Renderer();

    Ref<SpriteRenderer> _spriteRenderer;

    DESCRIBE(SortingOrderComponent, Component, add)
    METHODS(SetOrder)
    COMMANDS(Copy)
};

struct OrdererData {
    int Order = 0;
    std::string Layer;
    int OnOrder = 0;
    std::string OnLayer;
    SpriteRenderers Renderers;

    DESCRIBE_RECORD(OrdererData, Order, Layer, OnOrder, OnLayer, Renderers)
};

/// Switches groups of sprites between two layers and orders.
class RendererOrderer : public Component {
public:
    std::vector<OrdererData> Data;

    void Apply(bool isOn) const;

    DESCRIBE(RendererOrderer, Component, Data)
    COMMANDS(Apply)
};

}  // namespace hearthline
