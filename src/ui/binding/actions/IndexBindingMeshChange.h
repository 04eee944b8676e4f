#pragma once

#include "ui/binding/BaseIndexBindingAction.h"

namespace hearthline {

class Mesh;

/// Gives the mesh filter of its object the mesh of that number, so that one object serves for several looks.
class IndexBindingMeshChange : public BaseIndexBindingAction {
public:
    std::vector<Asset<Mesh>> meshes;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingMeshChange, BaseIndexBindingAction, meshes)
};

}  // namespace hearthline
