/*
 * Holds the vertex data of a batch list in OpenGL buffers and draws its batches from them. The
 * list is uploaded first, and its batches then refer to ranges of that data: vertices for a flat
 * batch, instances for one with a mesh. Mesh geometry is kept apart, with a vertex layout for each
 * mesh, and the instance attributes are pointed at the right range just before each draw.
 */
#include "platform/render/gl/BatchBuffers.h"

#include "platform/render/BatchList.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/mesh/Mesh.h"

namespace hearthline {
namespace {

// The locations are those of Shaders/Instance.vert and Shaders/Flat.vert.
constexpr GLuint kFirstInstanceLocation = 6;
// Instances are read as a row of four-float vectors, so the struct must stay a whole number of
// them; a remainder would be cut off by the division.
constexpr GLuint kInstanceVectors = sizeof(Instance) / sizeof(Vec4);

}  // namespace

BatchBuffers::BatchBuffers() {
    glBindVertexArray(_flatLayout.Name());
    // An attribute remembers the buffer that is bound when it is set, so the buffer must be bound
    // before the three calls below.
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices.Name());
    Gl::FloatAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    Gl::FloatAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    Gl::FloatAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void BatchBuffers::Upload(const BatchList& list) {
    _meshes.DropOrphans();
    Gl::Upload(GL_ARRAY_BUFFER, _instances, list.Instances(), GL_STREAM_DRAW);
    Gl::Upload(GL_ARRAY_BUFFER, _flatVertices, list.FlatVertices(), GL_STREAM_DRAW);
}

void BatchBuffers::Draw(const Batch& batch, GlDevice& device) {
    if (batch.mesh == nullptr) {
        glBindVertexArray(_flatLayout.Name());
        device.DrawVertices(batch.first, batch.count);
        return;
    }

    DrawInstances(*batch.mesh, batch, device);
}

void BatchBuffers::DrawCasters(const Batch& batch, GlDevice& device) {
    // The caster mesh stands in for the batch's own but uses the same instances. The batch must
    // have a mesh, as it is not checked here.
    DrawInstances(batch.mesh->Caster(), batch, device);
}

void BatchBuffers::DrawInstances(const Mesh& mesh, const Batch& batch, GlDevice& device) {
    glBindVertexArray(_meshes.Get(mesh).layout.Name());
    // The attributes are stored in the bound layout, so this has to follow the binding above. It
    // is repeated for every draw, because batches that share a mesh start at different instances.
    PointAtInstances(batch.first);
    device.DrawIndexed(0, mesh.GetGeometry().indices.size(), batch.count);
}

void BatchBuffers::PointAtInstances(std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    for (GLuint vector = 0; vector < kInstanceVectors; ++vector) {
        // The start of the range is built into the offset: for first 10, vector 1 begins 16 bytes
        // into instance 10.
        Gl::FloatAttribute(kFirstInstanceLocation + vector, 4, sizeof(Instance),
                           first * sizeof(Instance) + vector * sizeof(Vec4));
        // A divisor of 1 moves on once for each instance instead of once for each vertex.
        glVertexAttribDivisor(kFirstInstanceLocation + vector, 1);
    }
}

void BatchBuffers::MeshCopy::Upload(const Mesh& mesh) const {
    // The index buffer's binding belongs to the layout, so the layout must be bound before the
    // indices are uploaded, or they would attach to whichever one was bound before.
    glBindVertexArray(layout.Name());
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.GetGeometry().indices, GL_STATIC_DRAW);
    Gl::Upload(GL_ARRAY_BUFFER, vertices, mesh.GetGeometry().vertices, GL_STATIC_DRAW);
    Gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::FloatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::FloatAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    Gl::FloatAttribute(4, 3, sizeof(Vertex), offsetof(Vertex, finish));
    // Mesh attributes end at location 5, just below the first instance location; another one here
    // would collide with it.
    Gl::FloatAttribute(5, 3, sizeof(Vertex), offsetof(Vertex, joint));
}

}  // namespace hearthline
