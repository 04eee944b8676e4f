#pragma once

#include "platform/render/gl/GlObjects.h"
#include "platform/render/gl/UploadCache.h"

namespace hearthline {

class BatchList;
class GlDevice;
class Mesh;
struct Batch;

/// The meshes, instances and flat vertices of a draw list, on the GPU.
class BatchBuffers {
public:
    BatchBuffers();

    void Upload(const BatchList& list);

    /// Draws a batch of the uploaded list with the program in use.
    void Draw(const Batch& batch, GlDevice& device);
    /// Draws the instances of a batch of meshes as their shadows' casters.
    void DrawCasters(const Batch& batch, GlDevice& device);

private:
    struct MeshCopy {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;

        void Upload(const Mesh& mesh) const;
    };

    void DrawInstances(const Mesh& mesh, const Batch& batch, GlDevice& device);
    void PointAtInstances(std::size_t first) const;

    UploadCache<MeshCopy> _meshes;
    GlBuffer _instances;
    GlBuffer _flatVertices;
    GlVertexArray _flatLayout;
};

}  // namespace hearthline
