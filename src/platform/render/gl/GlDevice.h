#pragma once

#include "platform/render/gl/GlObjects.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/UploadCache.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace hearthline {

class Texture;

/// What the passes of a frame share: the uploaded textures, the counts of draw calls and triangles, and the
/// making of programs.
class GlDevice {
public:
    GlDevice();

    void BeginFrame();

    /// Binds the texture to a unit, uploading it when it is new or changed; null binds plain white.
    void BindTexture(const Texture* texture, int unit = 0);
    /// Uploads the next texture that was foreseen, once it is decoded, so that the frame that first paints it need
    /// not.
    void UploadForeseen();

    /// Draws triangles from the bound vertex array, whose indices are 32 bits wide.
    void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

    /// Draws triangles from consecutive vertices of the bound vertex array.
    void DrawVertices(std::size_t firstVertex, std::size_t vertexCount);

    /// Builds a program; a driver may compile much of its code only when it first draws with it.
    std::unique_ptr<GlProgram> MakeProgram(GlProgram::Files vertexFiles, GlProgram::Files fragmentFiles);

    int DrawCalls() const { return _drawCalls; }
    /// Every pass's, instances included.
    std::int64_t Triangles() const { return _triangles; }
    /// Since the device was made.
    int ProgramsMade() const { return _programsMade; }
    /// Since the device was made, each change of a texture counting again.
    int TexturesUploaded() const { return _textures.Uploads(); }

private:
    struct TextureCopy {
        GlTexture texture;

        void Upload(const Texture& source) const;
        static void UploadMipmaps(const Texture& source);
    };

    UploadCache<TextureCopy> _textures;
    GlTexture _white;
    int _drawCalls = 0;
    std::int64_t _triangles = 0;
    int _programsMade = 0;
    /// How many of the foreseen textures have been uploaded or were gone.
    std::size_t _foreseenUploaded = 0;
};

}  // namespace hearthline
