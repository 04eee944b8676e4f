/*
 * Plays one clip at a time through the mixer, and remembers its voice and the real time at which
 * it ends. Whether it still plays is worked out from the clock, not asked of the mixer.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Time.h"

#include <limits>

namespace hearthline {

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (IsPlaying()) Mixer::SetVolume(_voice, volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;

    _voice = Mixer::Start(*clip, volume, loop);
    // A clip of 2 s started at 10 s counts as playing until 12 s.
    _endTime = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->seconds;
}

void AudioSource::Stop() {
    // Clearing the id makes a second stop do nothing.
    if (_voice != 0) Mixer::Stop(std::exchange(_voice, 0));
}

bool AudioSource::IsPlaying() const {
    return _voice != 0 && Time::RealNow() < _endTime;
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale) const {
    if (oneShot) Mixer::PlayOneShot(*oneShot, volume * volumeScale);
}

}  // namespace hearthline
