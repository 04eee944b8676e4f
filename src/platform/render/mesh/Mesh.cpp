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
    mesh->_unbuilt = std::make_shared<RecipeBook>(path, ReadRecipe);
    return mesh;
}

const Geometry& Mesh::GetGeometry() const {
    if (_unbuilt) _geometry = BuildRecipe(*std::exchange(_unbuilt, nullptr));
    return _geometry;
}

Geometry& Mesh::EditGeometry() {
    GetGeometry();
    _revision.Advance();
    return _geometry;
}

}  // namespace hearthline
