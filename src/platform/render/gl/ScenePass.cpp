/*
 * Draws the world in three steps: casters into a shadow map, batches into an offscreen picture,
 * and that picture onto the screen. Programs are kept by key and made when a batch first needs
 * them, or earlier from the forecast, a few each frame. From its second call on, Draw first makes
 * foreseen programs and rehearses foreseen drawables along the same path as the real world, then
 * gathers the list to show. Until a world has been shown, the background stands in while something
 * foreseen is awaited.
 */
#include "platform/render/gl/ScenePass.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/drawables/Drawable.h"
#include "platform/render/gl/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hearthline {
namespace {

constexpr int kSmallShadowMap = 1024;
constexpr int kLargeShadowMap = 2048;
constexpr int kLargeScreenSide = 900;
constexpr int kShadowUnit = 1;
/// The intro's island takes four, and a board six more.
constexpr int kProgramsPerFrame = 2;
/// A software driver compiles the code for each program and state when it is first drawn with, which costs about a
/// frame for each new drawable.
constexpr std::size_t kRehearsalsPerFrame = 1;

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
    // GL_GREATER passes only what lies behind the depth already drawn, so such a material appears
    // just where something covers it.
    glDepthFunc(material.seenThrough > 0 ? GL_GREATER : GL_LEQUAL);
    Switch(GL_CULL_FACE, !material.flat);
    // Blended surfaces are tested against depth but do not write it, so they never hide what is
    // drawn after them.
    glDepthMask(material.blended ? GL_FALSE : GL_TRUE);
}

void ResetState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // glClear obeys the depth mask: if the last batch of the previous world was blended, the depth
    // would otherwise not be cleared.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    // The canvas pass sets separate factors for alpha, so they are put back here.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

ProgramKey KeyOf(const Batch& batch) {
    if (batch.mesh == nullptr) return {DrawStage::Flat, batch.material->surface};
    return {batch.figure ? DrawStage::Figure : DrawStage::Still, batch.material->surface};
}

ProgramKey ShadowKeyOf(const Batch& batch) {
    // The surface is left out of the key, so casters of all surfaces share one program for still
    // meshes and one for figures.
    return {batch.figure ? DrawStage::FigureShadow : DrawStage::StillShadow, {}};
}

// Serves both the const and the mutable Find. The pointer is good only until the list of programs
// grows.
template <class Programs>
auto* FindIn(Programs& programs, const ProgramKey& key) {
    const auto found =
        std::find_if(programs.begin(), programs.end(), [&](const auto& made) { return made.key == key; });
    return found != programs.end() ? &*found : nullptr;
}

bool CastsShadow(const Batch& batch) {
    return batch.mesh != nullptr && batch.material->castsShadow;
}

}  // namespace

ScenePass::ScenePass(GlDevice& device) : _device(device) {}

void ScenePass::Draw(const Camera& camera, int width, int height) {
    // The first frame is shown as soon as it can be.
    if (std::exchange(_hasDrawn, true)) {
        MakeForeseen();
        Rehearse(camera, width, height);
    }

    _list.Gather();
    if (_list.Batches().empty() || AwaitsForeseen()) return ShowBackground(camera, width, height);
    DrawWorld(_list, camera, width, height);
    Present();
    _hasShownWorld = true;
}

void ScenePass::DrawWorld(const BatchList& list, const Camera& camera, int width, int height) {
    _lighting = Light::Current();
    // The buffers draw from the list uploaded last, so the rehearsal and the real world each
    // upload their own before drawing.
    _buffers.Upload(list);
    // Both passes below dereference the targets, which do not exist before the first call of this.
    FitTargets(width, height);

    ResetState();
    DrawShadows(list);
    DrawBatches(list, camera);
}

/// Once a world shows, what comes into it later shows at once: holding the world back would blank it.
bool ScenePass::AwaitsForeseen() const {
    if (_hasShownWorld) return false;

    const auto awaits = [this](const ProgramKey& key) {
        // An entry whose program failed to build is found too, so a broken shader does not hold
        // the world back here.
        return Find(key) == nullptr && ProgramForecast::IsAwaited(key);
    };
    const bool awaitsProgram = std::any_of(_list.Batches().begin(), _list.Batches().end(), [&](const Batch& batch) {
        return awaits(KeyOf(batch)) || (CastsShadow(batch) && awaits(ShadowKeyOf(batch)));
    });
    return awaitsProgram ||
           std::any_of(Drawable::Visible().begin(), Drawable::Visible().end(),
                       [this](Drawable* drawable) { return ProgramForecast::IsAwaited(*drawable, _rehearsed); });
}

/// Without the multisampled picture, which the first frames need not pay for.
void ScenePass::ShowBackground(const Camera& camera, int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // A scissor left on would confine glClear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The world that needs a foreseen program needs the one that presents it too.
void ScenePass::MakeForeseen() {
    int budget = kProgramsPerFrame;
    for (const ProgramKey& key : ProgramForecast::Foreseen()) {
        if (Find(key) != nullptr) continue;
        // Counts against the budget: with two per frame, the call that makes this program makes
        // one foreseen program besides, and later calls make two.
        if (!_present) {
            PresentProgram();
            --budget;
        }
        if (budget == 0) return;

        // One that fails to build is reported here once, and again by each frame that needs it.
        Program& made = _programs.emplace_back(Program{key, nullptr});
        // The entry is in the list before this can throw, so later calls pass over it, while
        // ProgramFor finds it empty and tries again.
        made.gl = Make(key);
        if (--budget == 0) return;
    }
}

/// Draws the next foreseen drawables into the scene's picture, which the frame clears after; presenting it is
/// rehearsed in a frame of its own, since that too is compiled when first drawn.
void ScenePass::Rehearse(const Camera& camera, int width, int height) {
    // A target without a presentation means that only rehearsals have drawn so far.
    if (_target && !_hasPresented) return Present();

    const std::vector<Ref<Drawable>>& foreseen = ProgramForecast::Drawables();
    std::vector<Drawable*> next;
    while (_rehearsed < foreseen.size() && next.size() < kRehearsalsPerFrame) {
        // A drawable that is gone is skipped without using the frame's turn.
        if (Drawable* drawable = foreseen[_rehearsed++].Get()) next.push_back(drawable);
    }
    _rehearsal.Gather(next);
    if (_rehearsal.Batches().empty()) return;

    DrawWorld(_rehearsal, camera, width, height);
}

void ScenePass::FitTargets(int width, int height) {
    // The shorter side decides: 1920 by 1080 gets the large map, 1600 by 900 the small one, since
    // 900 is not above the limit.
    const int shadowSize = std::min(width, height) > kLargeScreenSide ? kLargeShadowMap : kSmallShadowMap;
    if (!_shadowMap || _shadowMap->Size() != shadowSize) _shadowMap.emplace(shadowSize);
    if (!_target || !_target->HasSize(width, height)) _target.emplace(width, height);
}

void ScenePass::DrawShadows(const BatchList& list) {
    _shadowMap->Begin();
    for (const Batch& batch : list.Batches()) {
        if (!CastsShadow(batch)) continue;

        const GlProgram& program = ProgramFor(ShadowKeyOf(batch));
        program.Use();
        program.Set("uViewProjection", _lighting.shadowMatrix);
        _buffers.DrawCasters(batch, _device);
    }
}

void ScenePass::DrawBatches(const BatchList& list, const Camera& camera) {
    _target->Begin();
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    _shadowMap->BindTexture();

    const GlProgram* inUse = nullptr;
    for (const Batch& batch : list.Batches()) {
        const GlProgram& program = ProgramFor(KeyOf(batch));
        // Set once for each run of batches with the same program: A, A, B, A sets them three
        // times. Comparing addresses works because each program has its own allocation, which
        // stays put when the list grows.
        if (&program != inUse) SetFrameUniforms(program, camera);
        inUse = &program;

        program.Set("uTextureOffset", batch.material->textureOffset);
        program.Set("uSeenThrough", batch.material->seenThrough);
        ApplyState(*batch.material);
        _device.BindTexture(batch.texture);
        _buffers.Draw(batch, _device);
    }

    // Binding the batches' textures made unit 0 active, so the shadow unit is chosen again to
    // release the map before it is next drawn into.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

void ScenePass::SetFrameUniforms(const GlProgram& program, const Camera& camera) const {
    const auto texels = static_cast<float>(_shadowMap->Size());
    program.Use();
    program.Set("uViewProjection", camera.ViewProjection());
    program.Set("uEye", camera.Eye());
    // The remainder is taken in double precision and narrowed after: 1234.5 becomes 234.5.
    program.Set("uTime", static_cast<float>(std::fmod(Time::Now(), kPatternPeriod)));
    program.Set("uToSun", _lighting.toSun);
    program.Set("uSunColor", _lighting.sun);
    program.Set("uSkyColor", _lighting.sky);
    program.Set("uBounceColor", _lighting.bounce);
    program.Set("uShadowMap", kShadowUnit);
    program.Set("uShadowMatrix", _lighting.shadowMatrix);
    program.Set("uShadowSpread", 1 / texels);
    // The share of the span that one texel covers: a span of 20.48 on a map of 2048 gives 0.01.
    program.Set("uShadowTexelSize", _lighting.shadowSpan / texels);
}

// Needs a target, so DrawWorld must have run, in this frame or an earlier one.
void ScenePass::Present() {
    _target->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    PresentProgram().Use();
    // Set only once the program exists; if building it throws, the rehearsal of presenting is
    // tried again.
    _hasPresented = true;
    glBindVertexArray(_noVertices.Name());
    // The vertex array has no attributes, so the vertex shader has only the vertex index to place
    // the three corners by.
    _device.DrawVertices(0, 3);
}

const GlProgram& ScenePass::PresentProgram() {
    if (!_present) _present = _device.MakeProgram({"Shaders/Present.vert"}, {"Shaders/Present.frag"});
    return *_present;
}

const GlProgram& ScenePass::ProgramFor(const ProgramKey& key) {
    Program* program = Find(key);
    if (program == nullptr) program = &_programs.emplace_back(Program{key, nullptr});
    // Covers new entries and those left empty by a failed build, so a broken shader throws each
    // time a batch needs it.
    if (!program->gl) program->gl = Make(key);
    return *program->gl;
}

ScenePass::Program* ScenePass::Find(const ProgramKey& key) {
    return FindIn(_programs, key);
}

const ScenePass::Program* ScenePass::Find(const ProgramKey& key) const {
    return FindIn(_programs, key);
}

std::unique_ptr<GlProgram> ScenePass::Make(const ProgramKey& key) const {
    // Kept in a named string because the file lists below hold only views of it.
    const std::string pattern = "Shaders/Surfaces/" + key.surface + ".frag";
    const bool figure = key.stage == DrawStage::Figure || key.stage == DrawStage::FigureShadow;
    // Still and figure programs of the same kind differ in this file alone.
    const char* motion = figure ? "Shaders/Motions/Figure.vert" : "Shaders/Motions/Still.vert";

    switch (key.stage) {
        case DrawStage::Flat:
            // A stage's files are joined in the order given, so the last one can use what the
            // shared code and the surface's pattern declare.
            return _device.MakeProgram({"Shaders/Flat.vert"}, {"Shaders/Common.frag", pattern, "Shaders/Flat.frag"});
        case DrawStage::StillShadow:
        case DrawStage::FigureShadow:
            return _device.MakeProgram({motion, "Shaders/Instance.vert", "Shaders/Shadow.vert"},
                                       {"Shaders/Shadow.frag"});
        case DrawStage::Still:
        case DrawStage::Figure: break;
    }
    return _device.MakeProgram({motion, "Shaders/Instance.vert", "Shaders/Solid.vert"},
                               {"Shaders/Common.frag", pattern, "Shaders/Solid.frag"});
}

}  // namespace hearthline
