#pragma once

#include "platform/render/Revision.h"
#include "platform/render/mesh/Geometry.h"

#include <memory>
#include <string>

namespace hearthline {

class RecipeBook;

/// Geometry that renderers can share.
class Mesh {
public:
    std::string name;

    Mesh() = default;
    /// Throws `IndexOutOfRangeError` when a triangle names a vertex that is not there.
    Mesh(std::string meshName, Geometry geometry);

    /// Reads the recipe "<path>.mesh"; it is built when it is first drawn.
    static std::shared_ptr<Mesh> LoadAsset(const std::string& path);

    const Geometry& GetGeometry() const;
    /// What casts this mesh's shadow: a plainer mesh when the recipe gives one, else this one.
    const Mesh& Caster() const;
    /// For changing the vertices in place; the triangles must go on naming only those that are there.
    Geometry& EditGeometry();
    const Revision& GetRevision() const { return _revision; }

private:
    mutable std::shared_ptr<const RecipeBook> _unbuilt;
    mutable Geometry _geometry;
    mutable std::shared_ptr<const Mesh> _caster;
    Revision _revision;
};

}  // namespace hearthline
