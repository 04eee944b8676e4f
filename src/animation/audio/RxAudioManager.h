#pragma once

#include "animation/audio/SoundEnum.h"
#include "platform/core/Static.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Component.h"

namespace hearthline {

class AudioSource;
struct AudioClip;

/// A row of the sound table or of the music table.
template <class Key>
struct AudioItem {
    Key Enum = Key::None;
    Asset<hearthline::AudioClip> AudioClip;
    float Volume = 1;

    DESCRIBE_RECORD(AudioItem, Enum, AudioClip, Volume)
};

using SoundItem = AudioItem<SoundEnum>;
using MusicItem = AudioItem<MusicEnum>;

/// The one way in which the game makes sound, honouring the player's sound and music switches.
class RxAudioManager : public Component {
public:
    ReactiveProperty<float> _volumeProperty{1};
    /// In both tables the first row of a key counts.
    std::vector<SoundItem> SoundDictionary;
    std::vector<MusicItem> MusicDictionary;
    Ref<AudioSource> AudioSourceSound;
    Ref<AudioSource> AudioSourceMusic;

    /// Made from its template on first use, and kept across scenes. Its clips are then decoded a step a frame.
    static RxAudioManager& Instance();

    static void Play(SoundEnum sound);
    static void Play(const Asset<AudioClip>& clip, float volume);
    /// After this much game time; the switch is read then.
    static void Play(SoundEnum sound, float delay);
    static void AudioClickButton() { Play(SoundEnum::ButtonClick); }

    /// Leaves the track alone if it is the one that is playing.
    static void PlayMusic(MusicEnum music);
    /// Starts the current track from its beginning.
    static void PlayCurrentMusic();
    static void StopMusic();
    /// Starts whatever is loaded from its beginning, without asking the switch.
    static void ResumeMusic();
    static bool IsBossMusic() { return _music.Value() == MusicEnum::Boss; }
    /// The volume of the music.
    static void SetVolume(float volume);

    static ReactiveProperty<int>& MusicEnableProperty();
    static ReactiveProperty<int>& SoundEnableProperty();
    static ReactiveProperty<float>& VolumeProperty() { return Instance()._volumeProperty; }

private:
    static inline Ref<RxAudioManager> _instance;
    static inline Static<MusicEnum> _music{MusicEnum::None};
    static inline Static<bool> _play{false};

    void Initialize();
    void StartMusic() const;
    /// Spreads the decoding of the short clips over frames, so that no frame is held up by all of it.
    Routine DecodeClips();

    DESCRIBE(RxAudioManager, Component, _volumeProperty, SoundDictionary, MusicDictionary)
    METHODS(AudioClickButton)
};

namespace MyAudioExtensions {

inline void Play(SoundEnum sound) {
    RxAudioManager::Play(sound);
}

}  // namespace MyAudioExtensions

}  // namespace hearthline
