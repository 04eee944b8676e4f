/*
 * Binds textures through a cache that uploads them on demand, and issues draw calls while counting
 * them and their triangles. BeginFrame zeroes those two counts, so it has to come before the draws
 * of a frame. UploadForeseen binds textures ahead of their use through the same cache, spreading
 * the uploads over several frames.
 */
#include "platform/render/gl/GlDevice.h"

#include "platform/core/Errors.h"
#include "platform/render/MipFile.h"
#include "platform/render/ProgramForecast.h"
#include "platform/render/Texture.h"

#include <cstdint>

namespace hearthline {

GlDevice::GlDevice() {
    const Pixel white{255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, _white.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default shrinking filter expects mipmaps; without this the single level would be
    // incomplete and not read as white.
    Gl::SetSampling(GL_NEAREST, GL_NEAREST, GL_REPEAT);
}

void GlDevice::BeginFrame() {
    _drawCalls = 0;
    _triangles = 0;
    _textures.DropOrphans();
}

void GlDevice::BindTexture(const Texture* texture, int unit) {
    // The unit is chosen before the cache is asked, because an upload binds its texture too and
    // would otherwise replace the one on another unit. It stays active afterwards.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture != nullptr ? _textures.Get(*texture).texture.Name() : _white.Name());
}

void GlDevice::UploadForeseen() {
    const std::vector<std::weak_ptr<Texture>>& foreseen = ProgramForecast::Textures();
    while (_foreseenUploaded < foreseen.size()) {
        const std::shared_ptr<Texture> texture = foreseen[_foreseenUploaded].lock();
        // Waiting for its pixels would stall this frame instead; a later one takes it.
        if (texture && texture->IsDecoding()) return;

        // Moves on before the null check, so a texture that is gone is passed for good and does
        // not use up the frame's turn.
        ++_foreseenUploaded;
        if (!texture) continue;
        // One that a frame has drawn already costs nothing, and leaves this frame's turn to the next.
        const int uploaded = TexturesUploaded();
        BindTexture(texture.get());
        if (TexturesUploaded() != uploaded) return;
    }
}

std::unique_ptr<GlProgram> GlDevice::MakeProgram(GlProgram::Files vertexFiles, GlProgram::Files fragmentFiles) {
    auto program = std::make_unique<GlProgram>(vertexFiles, fragmentFiles);
    ++_programsMade;
    return program;
}

void GlDevice::DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            Gl::Offset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    ++_drawCalls;
    // 36 indices drawn 10 times count as 120 triangles.
    _triangles += static_cast<std::int64_t>(indexCount / 3 * instances);
}

void GlDevice::DrawVertices(std::size_t firstVertex, std::size_t vertexCount) {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    ++_drawCalls;
    _triangles += static_cast<std::int64_t>(vertexCount / 3);
}

/// Making the mipmaps is the dearest step of the start in a software driver, so those that were stored are used.
void GlDevice::TextureCopy::UploadMipmaps(const Texture& source) {
    const std::vector<std::vector<Pixel>>& mipmaps = source.Mipmaps();
    if (mipmaps.empty()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    // Level 0 is the full picture, uploaded before, so the stored mipmaps start at level 1 with
    // item 0.
    for (int level = 1; level <= SizeOf(mipmaps); ++level) {
        const MipFile::Size size = MipFile::MipSize(source.Width(), source.Height(), level);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     mipmaps[level - 1].data());
    }
}

void GlDevice::TextureCopy::Upload(const Texture& source) const {
    const TextureOptions& options = source.Options();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source.Pixels().data());
    // Has to follow the upload of level 0, from which glGenerateMipmap derives the others.
    if (options.mipmaps) UploadMipmaps(source);

    const GLint filter = options.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // A mipmapped texture blends between levels when shrunk even if its filter is Point; the
    // filter then decides enlarging alone.
    Gl::SetSampling(options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter, filter,
                    options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace hearthline
