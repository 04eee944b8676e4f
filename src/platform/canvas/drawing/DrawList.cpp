/*
 * Collects quads in drawing order and opens a new batch when the last one cannot take the next
 * quad's textures and clip.
 */
#include "platform/canvas/drawing/DrawList.h"

namespace hearthline {
namespace {

bool CanShare(const Texture* a, const Texture* b) {
    return !a || !b || a == b;
}

bool CanShare(const CanvasDrawState& a, const CanvasDrawState& b) {
    return CanShare(a.picture, b.picture) && CanShare(a.glyphs, b.glyphs) && a.clip == b.clip;
}

}  // namespace

void DrawList::Clear() {
    _quads.clear();
    _batches.clear();
}

void DrawList::Add(const Quad& quad, const CanvasDrawState& state) {
    // Looking only at the last batch keeps the order from back to front.
    if (_batches.empty() || !CanShare(_batches.back().state, state)) {
        _batches.push_back({state, static_cast<int>(_quads.size()), 0});
    }

    Batch& batch = _batches.back();
    // A batch without a picture takes the first one that arrives; another picture after that
    // starts a new batch.
    if (state.picture) batch.state.picture = state.picture;
    if (state.glyphs) batch.state.glyphs = state.glyphs;
    ++batch.quadCount;
    _quads.push_back(quad);
}

}  // namespace hearthline
