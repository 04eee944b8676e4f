#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// Plays its own clip, once or in a loop, and any number of one-shots over it. Sound follows real time.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    bool loop = false;

    float Volume() const { return volume; }
    void SetVolume(float newVolume);

    /// Starts the clip from its beginning; without a clip it only ends what was playing.
    void Play();
    /// One-shots play on.
    void Stop();
    bool IsPlaying() const;

    /// Plays at `volumeScale` times this source's volume, if the mixer has room for it.
    void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1) const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float volume = 1;

    int _voice = 0;
    double _endTime = 0;

    DESCRIBE(AudioSource, Component, clip, loop, volume)
    METHODS(Play, Stop)
};

}  // namespace hearthline
