#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

class Mesh;

/// Holds the mesh that the `MeshRenderer` on the same object draws.
class MeshFilter : public Component {
public:
    Asset<Mesh> mesh;

    DESCRIBE(MeshFilter, Component, mesh)
};

}  // namespace hearthline
