#pragma once

#include "game/curves/ReparamaterizedPath.h"
#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class GuideLine;

/// One dot of a guide line.
class GuidLineItem : public Component {
public:
    Ref<GuideLine> Parent;
    /// How far along the line it sits, from 0 to 1.
    float Interval = 0;

    void SetGuidLine(Ref<GuideLine> guideLine) { Parent = guideLine; }
    void SetPos(float interval);
    void SetPos() { SetPos(Interval); }

    DESCRIBE(GuidLineItem, Component, Parent, Interval)
};

/// Lays reused dots evenly along a polyline.
class GuideLine : public Component {
public:
    Ref<GuidLineItem> ItemTemplate;
    std::vector<Ref<GuidLineItem>> Items;
    Ref<Transform> ItemsParent;
    float ItemSize = 0;
    float ItemDistance = 0.1F;

    /// No dot sits on the start, and the last one sits on the end.
    void DrawLine(std::vector<Vec2> path, float ballSize = 0);
    void TurnOff();
    /// An active dot that is not in use.
    GuidLineItem& GetAnItem();
    Vec2 GetPos(float t) const;

private:
    float _intervalDistance = 0;
    ReparamaterizedPath _reparamaterizedPath;

    DESCRIBE(GuideLine, Component, ItemTemplate, Items, ItemsParent, ItemSize, ItemDistance)
    METHODS(TurnOff)
};

}  // namespace hearthline
