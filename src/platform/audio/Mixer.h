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
void PlayOneShot(const AudioClip& clip, float volume);

/// Starts a voice that no limit applies to, and gives its id, which is never 0.
int Start(const AudioClip& clip, float volume, bool loop);
void SetVolume(int voice, float volume);
void Stop(int voice);

}  // namespace Mixer
}  // namespace hearthline
