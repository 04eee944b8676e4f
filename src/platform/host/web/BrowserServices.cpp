/*
 * Puts the game's storage, sound and downloads on top of the calls in Browser.h. Texts arrive as a
 * length first and are then copied by `TakeBrowserText`. Sounds are either handed over whole or
 * decoded slice by slice: `Prepare` queues them, `Decode` works on the queue for a limited time
 * per call, and `DecodeSlice` starts the voices that waited for a finished one.
 */
#include "platform/host/web/BrowserServices.h"

#include "platform/audio/SoundFormat.h"
#include "platform/host/web/Browser.h"

#include <emscripten.h>

#include <algorithm>

namespace hearthline {

// The length must not be negative, since the cast would make it a huge size; the callers here rule
// that out first. The call names no text, so it belongs directly after the one that gave the
// length.
std::string TakeBrowserText(int length) {
    std::string text(static_cast<size_t>(length), '\0');
    BrowserTakeText(text.data());
    return text;
}

std::optional<size_t> BrowserStore::Size(const std::string& name) {
    const int length = BrowserReadFile(name.c_str());
    return length < 0 ? std::nullopt : std::optional<size_t>(length);
}

std::string BrowserStore::Read(const std::string& name) {
    const int length = BrowserReadFile(name.c_str());
    if (length < 0) throw StorageError("the browser holds no " + name);
    return TakeBrowserText(length);
}

void BrowserStore::Write(const std::string& name, std::string_view text) {
    const int errorLength = BrowserWriteFile(name.c_str(), text.data(), text.size());
    if (errorLength > 0) throw StorageError(TakeBrowserText(errorLength));
}

void BrowserStore::Append(const std::string& name, std::string_view text) {
    const int length = BrowserReadFile(name.c_str());
    // The whole file is read and written again, so the cost grows with its size. A file that does
    // not exist counts as empty.
    Write(name, (length < 0 ? std::string() : TakeBrowserText(length)).append(text));
}

void BrowserStore::Rename(const std::string& name, const std::string& newName) {
    // The copy is written before the old file goes, so a write that throws leaves the old one in
    // place.
    Write(newName, Read(name));
    Remove(name);
}

void BrowserStore::Remove(const std::string& name) {
    BrowserRemoveFile(name.c_str());
}

void BrowserSpeaker::Prepare(const AudioClip& clip) {
    const char* name = clip.name.c_str();
    // A clip without a length leaves no trace here, so a later call can still prepare it. One that
    // is ready or being decoded is not added twice.
    if (clip.seconds <= 0 || _ready.contains(clip.name) || IsArriving(clip.name)) return;

    if (clip.samples) {
        const size_t frames = clip.samples->size() / kSoundChannels;
        BrowserAddSound(name, frames, kSoundChannels, kSampleRate);
        BrowserFillSound(name, 0, clip.samples->data(), frames);
        _ready.insert(clip.name);
        return;
    }
    SliceDecoder decoder(clip.sound);
    // The sound is added at its full length but silent; `DecodeSlice` fills it from the front.
    BrowserAddSound(name, decoder.Frames(), kSoundChannels, kSampleRate);
    _arriving.push_back({clip.name, std::move(decoder)});
}

void BrowserSpeaker::Start(const Voice& voice) {
    const std::string& name = voice.clip.name;
    // A clip made in code has not been prepared.
    Prepare(voice.clip);
    // A loop whose file is still on its way waits for it too, where an effect would come too late to mean anything.
    if (_ready.contains(name)) {
        BrowserStartVoice(voice.id, name.c_str(), voice.volume, voice.loop);
    } else if (IsArriving(name) || (voice.loop && voice.clip.IsArriving())) {
        // The voice is kept with its own volume until `DecodeSlice` completes a sound of this
        // name. An effect whose file has not come is dropped.
        _waiting.push_back({voice.id, name, voice.volume, voice.loop});
    }
}

void BrowserSpeaker::SetVolume(int id, float volume) {
    for (Waiting& waiting : _waiting) {
        // A waiting voice is unknown to the page, so it must remember the new volume for its
        // start.
        if (waiting.id == id) waiting.volume = volume;
    }
    BrowserSetVoiceVolume(id, volume);
}

void BrowserSpeaker::Stop(int id) {
    // Without this, a loop stopped while it waits would begin to play once its sound is decoded.
    std::erase_if(_waiting, [id](const Waiting& waiting) { return waiting.id == id; });
    BrowserStopVoice(id);
}

void BrowserSpeaker::Decode() {
    if (_arriving.empty()) return;

    // The page's clock, since a phone may decode several times slower than a desktop.
    const double start = emscripten_get_now();
    while (!_arriving.empty() && emscripten_get_now() - start < kFrameMilliseconds) DecodeSlice();
    BrowserMeasure("sound decoding", start);
}

void BrowserSpeaker::DecodeSlice() {
    Arriving& arriving = _arriving.front();
    // Read before `Next` moves the decoder on, as this is the frame where the slice belongs.
    const size_t first = arriving.decoder.Position();
    const std::span<const float> slice = arriving.decoder.Next(SliceDecoder::kSliceFrames);
    BrowserFillSound(arriving.name.c_str(), first, slice.data(), slice.size() / kSoundChannels);
    if (!arriving.decoder.IsDone()) return;

    // A copy, because `pop_front` destroys the entry that `arriving` refers to.
    const std::string name = arriving.name;
    _arriving.pop_front();
    _ready.insert(name);
    // The list is emptied first, so that voices for other sounds can be put back while the old
    // list is walked. If A is done and A, B, A wait, both voices of A start and B stays.
    for (const Waiting& waiting : std::exchange(_waiting, {})) {
        if (waiting.name == name) {
            BrowserStartVoice(waiting.id, name.c_str(), waiting.volume, waiting.loop);
        } else {
            _waiting.push_back(waiting);
        }
    }
}

// Tells whether the sound is being decoded here, while the clip's own `IsArriving` is asked about
// its file.
bool BrowserSpeaker::IsArriving(const std::string& name) const {
    return std::any_of(_arriving.begin(), _arriving.end(),
                       [&name](const Arriving& arriving) { return arriving.name == name; });
}

BrowserDownload::BrowserDownload(const std::string& url, size_t maxBytes)
    : _id(BrowserStartDownload(url.c_str(), maxBytes)) {}

BrowserDownload::~BrowserDownload() {
    // Ends the download on the page's side too, even if it is given up halfway.
    BrowserEndDownload(_id);
}

std::optional<DownloadResult> BrowserDownload::Poll() {
    bool hasFailed = false;
    const int length = BrowserPollDownload(_id, &hasFailed);
    // Zero is not "still running": it is a finished download with an empty text.
    if (length < 0) return std::nullopt;

    DownloadResult result;
    (hasFailed ? result.error : result.body) = TakeBrowserText(length);
    return result;
}

}  // namespace hearthline
