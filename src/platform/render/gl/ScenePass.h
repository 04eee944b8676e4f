#pragma once

#include "platform/render/BatchList.h"
#include "platform/render/Light.h"
#include "platform/render/ProgramForecast.h"
#include "platform/render/gl/BatchBuffers.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/Targets.h"

#include <memory>
#include <optional>
#include <vector>

namespace hearthline {

class Camera;

/// Draws the world: its shadows, then its batches, then the smoothed picture onto the screen. Each frame it makes a
/// few of the foreseen programs and draws a foreseen drawable unseen.
class ScenePass {
public:
    explicit ScenePass(GlDevice& device);

    /// Leaves the screen bound as the target, with depth testing, culling and blending off. A world with nothing
    /// to draw shows its background alone, and so does the first while it awaits what was foreseen for it.
    void Draw(const Camera& camera, int width, int height);

private:
    /// Without a program after it failed to build.
    struct Program {
        ProgramKey key;
        std::unique_ptr<GlProgram> gl;
    };

    void DrawWorld(const BatchList& list, const Camera& camera, int width, int height);
    bool AwaitsForeseen() const;
    void ShowBackground(const Camera& camera, int width, int height) const;
    void MakeForeseen();
    void Rehearse(const Camera& camera, int width, int height);
    void FitTargets(int width, int height);
    void DrawShadows(const BatchList& list);
    void DrawBatches(const BatchList& list, const Camera& camera);
    void SetFrameUniforms(const GlProgram& program, const Camera& camera) const;
    void Present();
    const GlProgram& PresentProgram();
    const GlProgram& ProgramFor(const ProgramKey& key);
    Program* Find(const ProgramKey& key);
    const Program* Find(const ProgramKey& key) const;
    std::unique_ptr<GlProgram> Make(const ProgramKey& key) const;

    GlDevice& _device;
    BatchList _list;
    BatchList _rehearsal;
    /// How many of the foreseen drawables have been drawn unseen.
    std::size_t _rehearsed = 0;
    Lighting _lighting;
    BatchBuffers _buffers;
    std::optional<ShadowMap> _shadowMap;
    std::optional<SceneTarget> _target;
    std::vector<Program> _programs;
    /// Made with the first world drawn, or foreseen.
    std::unique_ptr<GlProgram> _present;
    GlVertexArray _noVertices;
    bool _hasDrawn = false;
    bool _hasShownWorld = false;
    bool _hasPresented = false;
};

}  // namespace hearthline
