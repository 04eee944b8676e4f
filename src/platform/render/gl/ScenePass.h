#pragma once

#include "platform/render/BatchList.h"
#include "platform/render/Light.h"
#include "platform/render/gl/BatchBuffers.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/Targets.h"

#include <list>
#include <optional>
#include <string>

namespace hearthline {

class Camera;

/// Draws the world: its shadows, then its batches, then the smoothed picture onto the screen.
class ScenePass {
public:
    explicit ScenePass(GlDevice& device);

    /// Leaves the screen bound as the target, with depth testing, culling and blending off.
    void Draw(const Camera& camera, int width, int height);

private:
    enum class Stage { Flat, Still, Figure, StillShadow, FigureShadow };

    struct Program {
        Program(Stage stage, const std::string& surface);

        Stage stage;
        std::string surface;
        std::optional<GlProgram> gl;
    };

    void FitTargets(int width, int height);
    void DrawShadows();
    void DrawBatches(const Camera& camera);
    void SetFrameUniforms(const GlProgram& program, const Camera& camera) const;
    void Present();
    const GlProgram& ProgramFor(Stage stage, const std::string& surface);

    GlDevice& _device;
    BatchList _list;
    Lighting _lighting;
    BatchBuffers _buffers;
    std::optional<ShadowMap> _shadowMap;
    std::optional<SceneTarget> _target;
    std::list<Program> _programs;
    GlProgram _present;
    GlVertexArray _noVertices;
};

}  // namespace hearthline
