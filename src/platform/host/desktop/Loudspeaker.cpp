/*
 * Opens the default sound device and lets it pull samples from the mixer through a callback, which
 * SDL runs on a thread of its own. A device number of 0 stands for no device, and each order to
 * the mixer checks it first.
 */
#include "platform/host/desktop/Loudspeaker.h"

#include "platform/audio/SoundFormat.h"
#include "platform/core/Log.h"

#include <SDL.h>

namespace hearthline {

Loudspeaker::Loudspeaker() {
    constexpr int kFramesPerBuffer = 512;
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kSoundChannels;
    format.samples = kFramesPerBuffer;
    format.userdata = this;
    // The size comes in bytes and the mixer counts floats: 4096 bytes are 1024 samples over all
    // channels.
    format.callback = [](void* self, Uint8* bytes, int size) {
        static_cast<Loudspeaker*>(self)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) Log::Warning("There is no sound device, so the game runs silent ({})", SDL_GetError());
    // SDL opens a device paused, so without this the callback would never run.
    SetPaused(false);
}

Loudspeaker::~Loudspeaker() {
    // Closing the device ends the callbacks, which has to happen before the mixer beneath this
    // class is destroyed.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Loudspeaker::Start(const Voice& voice) {
    if (_device != 0) SampleMixer::Start(voice);
}

void Loudspeaker::SetVolume(int id, float volume) {
    if (_device != 0) SampleMixer::SetVolume(id, volume);
}

void Loudspeaker::Stop(int id) {
    if (_device != 0) SampleMixer::Stop(id);
}

void Loudspeaker::SetPaused(bool isPaused) const {
    if (_device != 0) SDL_PauseAudioDevice(_device, isPaused ? 1 : 0);
}

}  // namespace hearthline
