#include "platform/render/gl/ScenePass.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/gl/GlDevice.h"

#include <algorithm>
#include <cmath>

namespace hearthline {
namespace {

constexpr int kSmallShadowMap = 1024;
constexpr int kLargeShadowMap = 2048;
constexpr int kLargeScreenSide = 900;
constexpr int kShadowUnit = 1;

/// Moving patterns repeat within this many seconds; a larger time would lose precision in the shaders.
constexpr double kPatternPeriod = 1000;

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void ApplyState(const Material& material) {
    Switch(GL_BLEND, material.blended);
    Switch(GL_DEPTH_TEST, !material.onTop);
    glDepthFunc(material.seenThrough > 0 ? GL_GREATER : GL_LEQUAL);
    Switch(GL_CULL_FACE, !material.flat);
    glDepthMask(material.blended ? GL_FALSE : GL_TRUE);
}

void ResetState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

ScenePass::Program::Program(Stage stage, const std::string& surface) : stage(stage), surface(surface) {
    using Files = GlProgram::Files;
    const std::string pattern = "Shaders/Surfaces/" + surface + ".frag";
    const bool figure = stage == Stage::Figure || stage == Stage::FigureShadow;
    const char* motion = figure ? "Shaders/Motions/Figure.vert" : "Shaders/Motions/Still.vert";

    if (stage == Stage::Flat) {
        gl.emplace(Files{"Shaders/Flat.vert"}, Files{"Shaders/Common.frag", pattern, "Shaders/Flat.frag"});
    } else if (stage == Stage::StillShadow || stage == Stage::FigureShadow) {
        gl.emplace(Files{motion, "Shaders/Instance.vert", "Shaders/Shadow.vert"}, Files{"Shaders/Shadow.frag"});
    } else {
        gl.emplace(Files{motion, "Shaders/Instance.vert", "Shaders/Solid.vert"},
                   Files{"Shaders/Common.frag", pattern, "Shaders/Solid.frag"});
    }
}

ScenePass::ScenePass(GlDevice& device)
    : _device(device), _present({"Shaders/Present.vert"}, {"Shaders/Present.frag"}) {}

void ScenePass::Draw(const Camera& camera, int width, int height) {
    _list.Gather();
    _lighting = Light::Current();
    _buffers.Upload(_list);
    FitTargets(width, height);

    ResetState();
    DrawShadows();
    DrawBatches(camera);
    Present();
}

void ScenePass::FitTargets(int width, int height) {
    const int shadowSize = std::min(width, height) > kLargeScreenSide ? kLargeShadowMap : kSmallShadowMap;
    if (!_shadowMap || _shadowMap->Size() != shadowSize) _shadowMap.emplace(shadowSize);
    if (!_target || !_target->HasSize(width, height)) _target.emplace(width, height);
}

void ScenePass::DrawShadows() {
    _shadowMap->Begin();
    for (const Batch& batch : _list.Batches()) {
        if (batch.mesh == nullptr || !batch.material->castsShadow) continue;

        const GlProgram& program = ProgramFor(batch.figure ? Stage::FigureShadow : Stage::StillShadow, {});
        program.Use();
        program.Set("uViewProjection", _lighting.shadowMatrix);
        _buffers.DrawCasters(batch, _device);
    }
}

void ScenePass::DrawBatches(const Camera& camera) {
    _target->Begin();
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    _shadowMap->BindTexture();

    const GlProgram* inUse = nullptr;
    for (const Batch& batch : _list.Batches()) {
        const Stage solid = batch.figure ? Stage::Figure : Stage::Still;
        const GlProgram& program = ProgramFor(batch.mesh == nullptr ? Stage::Flat : solid, batch.material->surface);
        if (&program != inUse) SetFrameUniforms(program, camera);
        inUse = &program;

        program.Set("uTextureOffset", batch.material->textureOffset);
        program.Set("uSeenThrough", batch.material->seenThrough);
        ApplyState(*batch.material);
        _device.BindTexture(batch.texture);
        _buffers.Draw(batch, _device);
    }

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void ScenePass::SetFrameUniforms(const GlProgram& program, const Camera& camera) const {
    const auto texels = static_cast<float>(_shadowMap->Size());
    program.Use();
    program.Set("uViewProjection", camera.ViewProjection());
    program.Set("uEye", camera.Eye());
    program.Set("uTime", static_cast<float>(std::fmod(Time::Now(), kPatternPeriod)));
    program.Set("uToSun", _lighting.toSun);
    program.Set("uSunColor", _lighting.sun);
    program.Set("uSkyColor", _lighting.sky);
    program.Set("uBounceColor", _lighting.bounce);
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uShadowMatrix", _lighting.shadowMatrix);
    program.Set("uShadowSpread", 1 / texels);
    program.Set("uShadowTexelSize", _lighting.shadowSpan / texels);
}

void ScenePass::Present() {
    _target->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    _present.Use();
    glBindVertexArray(_noVertices.Name());
    _device.DrawVertices(0, 3);
}

const GlProgram& ScenePass::ProgramFor(Stage stage, const std::string& surface) {
    for (const Program& program : _programs) {
        if (program.stage == stage && program.surface == surface) return *program.gl;
    }
    return *_programs.emplace_back(stage, surface).gl;
}

}  // namespace hearthline
