#pragma once

#include "platform/audio/SoundOutput.h"

#include <mutex>
#include <optional>
#include <vector>

namespace hearthline {

/// Adds the playing voices up into samples that never clip; `Mix` may run on another thread, and any decoding is
/// done there.
class SampleMixer : public SoundOutput {
public:
    /// These hand their order to the next mix, and never wait for one that is under way.
    void Start(const Voice& voice) override;
    void SetVolume(int id, float volume) override;
    void Stop(int id) override;

    /// Overwrites `samples` with the next stretch of sound. It runs on one thread at a time.
    void Mix(std::span<float> samples);

protected:
    /// Opens the decoder of a voice that streams, on the mixing thread.
    virtual OggStream Open(EncodedSound sound);

private:
    struct Playing {
        int id = 0;
        /// A clip that was decoded when it was loaded plays from its samples; any other from a stream of its
        /// bytes, which the first mix opens.
        DecodedSound samples;
        size_t position = 0;
        EncodedSound sound;
        std::optional<OggStream> stream;
        bool loop = false;
        float volume = 0;
        /// Glides towards the volume, because a step would be heard as a click.
        float gain = 0;
        bool stopping = false;
        bool ended = false;
    };

    /// A new volume for a voice, or none to stop it.
    struct Change {
        int id = 0;
        std::optional<float> volume;
    };

    /// The frame thread's orders, which the mix takes in at its start.
    struct Orders {
        std::vector<Playing> starts;
        std::vector<Change> changes;
    };

    void TakeOrders();
    void Apply(const Change& change);
    void Add(Playing& playing, std::span<float> samples);
    /// At most `count` of the voice's next samples; none at its end.
    std::span<const float> Next(Playing& playing, size_t count);
    static void Rewind(Playing& playing);
    void Limit(std::span<float> samples);

    /// Held only to hand orders over: never while decoding or mixing.
    std::mutex _ordersMutex;
    Orders _orders;

    // The mixing thread's own.
    Orders _taken;
    std::vector<Playing> _playing;
    std::vector<float> _decoded;
    float _limiterGain = 1;
};

}  // namespace hearthline
