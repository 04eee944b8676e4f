#pragma once

#include "platform/render/drawables/Drawable.h"

namespace hearthline {

class FigureAnimator;
class Mesh;
class MeshFilter;

/// Draws the mesh of its object's `MeshFilter`, posed by its `FigureAnimator` if it has one.
/// Without a material it wears that of the nearest mesh renderer above it.
class MeshRenderer : public Drawable {
public:
    /// Above 0, the mesh is one tile of this length along x, and is repeated to fill `tiledLength`
    /// times the object's scale instead of being stretched.
    float tileLength = 0;
    float tiledLength = 0;

    /// Null when neither it nor any renderer above it has one.
    const Material* ShownMaterial() const;

    void Draw(BatchList& list) const override;
    /// Both ways of a figure: it is drawn as still as the rest while it stands.
    void ForeseePrograms(std::vector<ProgramKey>& keys) const override;

private:
    void DrawSolid(BatchList& list, const Mesh& mesh, const Material& shown) const;
    void DrawFlat(BatchList& list, const Mesh& mesh, const Material& shown) const;

    // Looked up at the first draw that finds a filter.
    mutable Ref<MeshFilter> _filter;
    mutable Ref<FigureAnimator> _animator;

    DESCRIBE(MeshRenderer, Drawable, tileLength, tiledLength)
};

}  // namespace hearthline
