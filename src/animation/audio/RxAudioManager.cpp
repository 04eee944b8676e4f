/*
 * Routes sounds and music through one lazily made manager that owns an audio source for each.
 * Sounds are looked up by key and played as one-shots if the switch is on. Music keeps a current
 * key and a playing flag in statics, loads the matching row into a looping source and starts it if
 * its switch allows. Once made, the manager decodes its clips in a background routine.
 */
#include "animation/audio/RxAudioManager.h"

#include "data/player/PlayerDataController.h"
#include "framework/timing/Timers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"

namespace hearthline {

namespace {

constexpr const char* kTemplate = "Templates/AudioManager";

template <class Key>
std::vector<Asset<AudioClip>> ClipsOf(const std::vector<AudioItem<Key>>& table) {
    std::vector<Asset<AudioClip>> clips;
    for (const AudioItem<Key>& row : table) {
        // Rows without a clip are dropped here, so `DecodeClips` can dereference every entry.
        if (row.AudioClip) clips.push_back(row.AudioClip);
    }
    return clips;
}

// Points into the table itself, so the result holds only while the table is unchanged; null means
// that no row has the key.
template <class Key>
const AudioItem<Key>* FindRow(const std::vector<AudioItem<Key>>& table, Key key) {
    for (const AudioItem<Key>& row : table) {
        if (row.Enum == key) return &row;
    }
    return nullptr;
}

RxAudioManager& MakeManager() {
    if (const auto authored = Resources::LoadTemplate<RxAudioManager>(kTemplate)) return Instantiate(authored);

    Log::Error("not found {0}", kTemplate);
    // Without the template the tables are empty: sounds asked for by key find no row, while clips
    // passed in directly can still play.
    return SceneObject::Create("AudioManager").AddComponent<RxAudioManager>();
}

}  // namespace

RxAudioManager& RxAudioManager::Instance() {
    if (!_instance) {
        // Assigned before `Initialize`, so that a call to `Instance` from there would find this
        // manager and not make another.
        _instance = MakeManager();
        _instance->Initialize();
    }
    return *_instance;
}

void RxAudioManager::Play(SoundEnum sound) {
    // Checked before `Instance` is touched, so a silenced request does not create the manager.
    if (sound == SoundEnum::None || !SoundEnableProperty().IsOn()) return;
    if (const SoundItem* row = FindRow(Instance().SoundDictionary, sound)) Play(row->AudioClip, row->Volume);
}

void RxAudioManager::Play(const Asset<AudioClip>& clip, float volume) {
    if (clip && SoundEnableProperty().IsOn()) Instance().AudioSourceSound->PlayOneShot(clip, volume);
}

void RxAudioManager::Play(SoundEnum sound, float delay) {
    // Captures just the key; the row is looked up when the timer fires.
    if (sound != SoundEnum::None) QuorlExtensions::Timer(delay, [sound] { Play(sound); });
}

void RxAudioManager::PlayMusic(MusicEnum music) {
    if (music != _music.Value()) {
        _music = music;
        PlayCurrentMusic();
    } else if (MusicEnableProperty().IsOn() && !_play) {
        Instance().StartMusic();
    }
}

void RxAudioManager::PlayCurrentMusic() {
    // Read first: loading the player's record applies the switch to whatever clip is loaded.
    const bool isMusicOn = MusicEnableProperty().IsOn();

    RxAudioManager& manager = Instance();
    // Loaded even while music is off, so that `ResumeMusic` has the right clip to start later.
    if (const MusicItem* row = FindRow(manager.MusicDictionary, _music.Value())) {
        manager.AudioSourceMusic->clip = row->AudioClip;
        manager.AudioSourceMusic->SetVolume(row->Volume);
    }
    if (isMusicOn) manager.StartMusic();
}

void RxAudioManager::StopMusic() {
    _play = false;
    // Reads `_instance` directly, since `Instance` would build a manager merely to stop it.
    if (_instance && _instance->AudioSourceMusic) _instance->AudioSourceMusic->Stop();
}

void RxAudioManager::ResumeMusic() {
    if (_instance && _instance->AudioSourceMusic) _instance->StartMusic();
}

void RxAudioManager::SetVolume(float volume) {
    Instance().AudioSourceMusic->SetVolume(volume);
}

ReactiveProperty<int>& RxAudioManager::MusicEnableProperty() {
    return PlayerDataController::PlayerData().isMusicEnable;
}

ReactiveProperty<int>& RxAudioManager::SoundEnableProperty() {
    return PlayerDataController::PlayerData().isSoundEnable;
}

void RxAudioManager::Initialize() {
    Object().KeepAcrossScenes();
    AudioSourceSound = Object().AddComponent<AudioSource>();
    AudioSourceMusic = Object().AddComponent<AudioSource>();
    AudioSourceMusic->loop = true;
    StartRoutine(DecodeClips());
}

Routine RxAudioManager::DecodeClips() {
    // Works on its own list of clips, because the routine is suspended between steps and the
    // tables could change meanwhile.
    std::vector<Asset<AudioClip>> clips = ClipsOf(SoundDictionary);
    for (const Asset<AudioClip>& clip : ClipsOf(MusicDictionary)) clips.push_back(clip);
    for (const Asset<AudioClip>& clip : clips) {
        // A clip that is played first is finished then.
        while (clip->IsDecoding()) {
            clip->DecodeStep();
            co_await NextFrame();
        }
    }
}

void RxAudioManager::StartMusic() const {
    // Records that music was started, which `PlayMusic` checks to avoid restarting the current
    // track.
    _play = true;
    AudioSourceMusic->Play();
}

}  // namespace hearthline
