/*
 * Swaps the mesh of its own object by number; a missing filter or an index outside the list is
 * logged and leaves the former mesh in place.
 */
#include "ui/binding/actions/IndexBindingMeshChange.h"

#include "platform/render/mesh/MeshFilter.h"
#include "ui/SetupChecks.h"

namespace hearthline {

void IndexBindingMeshChange::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (HasTarget(*this, filter) && HasEntry(*this, meshes, index)) filter->mesh = meshes[index];
}

}  // namespace hearthline
