#pragma once

namespace hearthline {

struct AudioClip;

/// Decides which sounds are heard, so that a crowd of them gets no louder than a few.
namespace Mixer {

inline constexpr int kMaxOneShots = 8;
inline constexpr int kMaxOneShotsOfAClip = 3;
/// Two starts of one clip that are closer than this would be heard as one loud start.
inline constexpr double kMinRepeatSeconds = 0.09;

/// Drops the sound when its clip is busy; when all voices are, it takes the one that is nearest its end.
/// A clip still being decoded is finished first, as `Start` does.
void PlayOneShot(AudioClip& clip, float volume);

/// Starts a voice that no limit applies to, and gives its id, which is never 0. A clip still being decoded is
/// finished first, so that it plays from memory rather than from a decoder of its own.
int Start(AudioClip& clip, float volume, bool loop);
void SetVolume(int voice, float volume);
void Stop(int voice);

}  // namespace Mixer
}  // namespace hearthline
