/*
 * Loads a mesh in two stages: the recipe's text is parsed at once, and its geometry is built on
 * the first call that needs it. That build also makes the separate shadow mesh, so the accessors
 * go through GetGeometry before touching either result.
 */
#include "platform/render/mesh/Mesh.h"

#include "platform/render/mesh/MeshRecipe.h"
#include "platform/scene/Resources.h"

namespace hearthline {
namespace {

constexpr const char* kExtension = ".mesh";

std::string ReadRecipe(const std::string& path) {
    const std::optional<std::string> text = Resources::ReadFile(path + kExtension);
    if (!text) throw RecipeError(path, "no such recipe");
    return *text;
}

}  // namespace

Mesh::Mesh(std::string meshName, Geometry geometry) : name(std::move(meshName)), _geometry(std::move(geometry)) {
    for (const std::uint32_t index : _geometry.indices) {
        if (!HasIndex(_geometry.vertices, index)) throw IndexOutOfRangeError(index, _geometry.vertices.size());
    }
}

std::shared_ptr<Mesh> Mesh::LoadAsset(const std::string& path) {
    if (!Resources::ReadFile(path + kExtension)) return nullptr;

    auto mesh = std::make_shared<Mesh>();
    mesh->name = path;
    // Faults in the notation throw here, while an unknown shape or a bad size throws from the
    // first GetGeometry.
    mesh->_unbuilt = std::make_shared<RecipeBook>(path, ReadRecipe);
    return mesh;
}

const Geometry& Mesh::GetGeometry() const {
    if (!_unbuilt) return _geometry;

    // Cleared before building, so a recipe that throws leaves an empty mesh and isn't tried again.
    const std::shared_ptr<const RecipeBook> book = std::exchange(_unbuilt, nullptr);
    _geometry = BuildRecipe(*book);
    if (!book->ShadowSteps().empty()) _caster = std::make_shared<const Mesh>(name + " shadow", BuildShadow(*book));
    return _geometry;
}

const Mesh& Mesh::Caster() const {
    GetGeometry();
    return _caster ? *_caster : *this;
}

Geometry& Mesh::EditGeometry() {
    // Built first, or a later build would overwrite the caller's changes.
    GetGeometry();
    _revision.Advance();
    return _geometry;
}

}  // namespace hearthline
