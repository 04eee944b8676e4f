#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace hearthline {

/// The bytes of an Ogg Vorbis file, shared between its clip and whatever is playing it.
using EncodedSound = std::shared_ptr<const std::string>;

/// Decodes a sound piece by piece.
class OggStream {
public:
    /// Throws when the bytes are not Ogg Vorbis in the game's sound format.
    explicit OggStream(EncodedSound sound);

    /// The length in samples of one channel.
    size_t Frames() const;

    /// Fills as much of `samples` as is left of the sound, and says how much that was.
    size_t Read(std::span<float> samples);
    void Rewind();

    /// How many decoders this process has opened; each costs about as much as a second of decoding.
    static std::int64_t Openings();

private:
    EncodedSound _sound;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
};

}  // namespace hearthline
