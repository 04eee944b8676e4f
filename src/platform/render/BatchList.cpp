/*
 * Turns what drawables add into batches, each one unbroken run of instances or vertices, in
 * drawing order. Gather clears the earlier additions, lets each drawable file its items under a
 * batch, lays the items out and sorts last. That order matters: filed items refer to batches by
 * index, which sorting would upset, and sorting uses the starts that the layout sets.
 */
#include "platform/render/BatchList.h"

#include "platform/render/Material.h"
#include "platform/render/drawables/Drawable.h"

#include <algorithm>
#include <tuple>

namespace hearthline {
namespace {

// Textures are compared here because DrawsLike leaves them out. A shared batch keeps the material
// that opened it.
bool CanShare(const Batch& a, const Batch& b) {
    return a.mesh == b.mesh && a.texture == b.texture && a.key == b.key && a.figure == b.figure &&
           (a.material == b.material || a.material->DrawsLike(*b.material));
}

/// What shows through comes after all that stands still and before the figures, which then hide it: it shows
/// through a house and never over the people in front of it.
auto Rank(const Batch& batch) {
    const bool seenThrough = batch.material->seenThrough > 0;
    // Entries compare from left to right, so layers and orders count only within a group. The
    // start differs between batches that tie on the rest, which fixes their order although
    // std::sort is not stable.
    return std::make_tuple(batch.material->blended && !seenThrough, batch.figure, seenThrough, batch.key.layer,
                           batch.key.order, batch.mesh == nullptr, batch.first);
}

}  // namespace

void Instance::Place(const Mat4& matrix) {
    // glm stores columns, so the transpose makes rows available by index; the fourth, 0 0 0 1 in
    // an affine matrix, is left out.
    const Mat4 transposed = glm::transpose(matrix);
    for (int row = 0; row < 3; ++row) rows[row] = transposed[row];
}

void BatchList::Gather() {
    Gather(Drawable::Visible());
}

void BatchList::Gather(const std::vector<Drawable*>& drawables) {
    _batches.clear();
    _addedInstances.clear();
    _addedVertices.clear();

    for (const Drawable* drawable : drawables) drawable->Draw(*this);
    LayOut();
    SortBatches();
}

void BatchList::AddInstance(const Mesh& mesh, const Material& material, SortKey key, const Instance& instance,
                            bool figure) {
    const std::size_t batch = BatchFor({&mesh, &material, material.texture.Get(), key, figure});
    _addedInstances.push_back({instance, batch});
    ++_batches[batch].count;
}

void BatchList::AddTriangle(const Material& material, const Texture* texture, SortKey key,
                            const std::array<FlatVertex, 3>& corners) {
    const std::size_t batch = BatchFor({nullptr, &material, texture, key});
    for (const FlatVertex& corner : corners) _addedVertices.push_back({corner, batch});
    _batches[batch].count += corners.size();
}

void BatchList::AddQuad(const Material& material, const Texture* texture, SortKey key,
                        const std::array<FlatVertex, 4>& corners) {
    // Both triangles share the diagonal from corner 0 to corner 2 and go round the same way, six
    // vertices in all.
    AddTriangle(material, texture, key, {corners[0], corners[1], corners[2]});
    AddTriangle(material, texture, key, {corners[0], corners[2], corners[3]});
}

std::size_t BatchList::BatchFor(Batch wanted) {
    // The material's order is added before the search, so order 2 with a material order of 3 is
    // filed under 5.
    wanted.key.order += wanted.material->order;
    for (std::size_t index = 0; index < _batches.size(); ++index) {
        if (CanShare(_batches[index], wanted)) return index;
    }

    _batches.push_back(wanted);
    return _batches.size() - 1;
}

void BatchList::LayOut() {
    std::size_t instances = 0;
    std::size_t vertices = 0;
    // Counts of 3 instances, 6 vertices and 2 instances give starts of 0, 0 and 3. Each count
    // drops to zero to serve as the write position below, and dealing brings it back.
    for (Batch& batch : _batches) {
        std::size_t& used = batch.mesh != nullptr ? instances : vertices;
        batch.first = used;
        used += batch.count;
        batch.count = 0;
    }

    const auto deal = [this](const auto& added, auto& laidOut) {
        laidOut.resize(added.size());
        for (const auto& filed : added) {
            Batch& batch = _batches[filed.batch];
            laidOut[batch.first + batch.count++] = filed.item;
        }
    };
    deal(_addedInstances, _instances);
    deal(_addedVertices, _flatVertices);
}

void BatchList::SortBatches() {
    std::sort(_batches.begin(), _batches.end(), [](const Batch& a, const Batch& b) { return Rank(a) < Rank(b); });
}

}  // namespace hearthline
