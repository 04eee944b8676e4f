#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

#include <string>
#include <string_view>

namespace hearthline {

class Texture;

/// Built-in white pictures for debug drawing, each made on first use, and textures as Base64 texts.
namespace StaticTexture {

Asset<Texture> CircleTexture();
Asset<Texture> RingTexture();
/// A single pixel.
Asset<Texture> SquareTexture();

/// Throws `FormatError` unless the text is a PNG in Base64.
Asset<Texture> Base64ToTexture2D(std::string_view encodedData);
std::string Texture2DToBase64(const Texture& texture);

/// The size in a PNG's header, for pictures below 65536 pixels a side.
IntVec2 GetImageSize(std::string_view imageData);
/// Two bytes, the high one first.
int ReadInt(std::string_view imageData, int offset);

}  // namespace StaticTexture
}  // namespace hearthline
