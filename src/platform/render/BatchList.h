#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <array>
#include <cstddef>
#include <vector>

namespace hearthline {

class Drawable;
class Material;
class Mesh;
class Texture;

/// One appearance of a mesh, laid out as the vertex shader reads it.
struct Instance {
    Vec4 rows[3]{};
    Color color{1, 1, 1, 1};
    /// How far the vertices that lift are raised.
    float offset = 0;
    /// A figure's pose, worked out once for all its vertices: the share of its reach that each limb swings,
    /// how far the figure rises and how much of its size is left.
    float limbSwing = 0;
    float rise = 0;
    float size = 1;
    /// The cosine and the sine of the figure's forward tilt, then those of its sideways roll.
    Vec4 turn{1, 0, 1, 0};

    void Place(const Mat4& matrix);
};

/// A corner of an unlit triangle, in world space.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Where something see-through comes among the others: lower layers first, then lower orders.
struct SortKey {
    int layer = 0;
    int order = 0;

    bool operator==(const SortKey&) const = default;
};

/// One draw call: instances of a mesh or, without a mesh, a run of flat vertices.
struct Batch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    SortKey key{};
    bool figure = false;
    std::size_t first = 0;
    std::size_t count = 0;
};

/// Gathers what a frame shows into as few batches as can be. Its storage is kept from frame to frame.
class BatchList {
public:
    /// Replaces the content with everything that is visible in the scene now.
    void Gather();
    /// The same with what these draw, whether or not they are enabled.
    void Gather(const std::vector<Drawable*>& drawables);

    /// A figure's vertices are moved by its pose.
    void AddInstance(const Mesh& mesh, const Material& material, SortKey key, const Instance& instance,
                     bool figure = false);

    void AddTriangle(const Material& material, const Texture* texture, SortKey key,
                     const std::array<FlatVertex, 3>& corners);

    /// The corners go round the quad.
    void AddQuad(const Material& material, const Texture* texture, SortKey key,
                 const std::array<FlatVertex, 4>& corners);

    /// The batches in drawing order: the opaque ones first.
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Instance>& Instances() const { return _instances; }
    const std::vector<FlatVertex>& FlatVertices() const { return _flatVertices; }

private:
    /// What was added, and the index of the batch that it belongs to.
    template <class Item>
    struct Filed {
        Item item;
        std::size_t batch;
    };

    std::size_t BatchFor(Batch wanted);
    void LayOut();
    void SortBatches();

    std::vector<Batch> _batches;
    std::vector<Filed<Instance>> _addedInstances;
    std::vector<Filed<FlatVertex>> _addedVertices;
    std::vector<Instance> _instances;
    std::vector<FlatVertex> _flatVertices;
};

}  // namespace hearthline
