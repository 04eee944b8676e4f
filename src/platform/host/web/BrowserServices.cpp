#include "platform/host/web/BrowserServices.h"

#include "platform/audio/SoundFormat.h"
#include "platform/host/web/Browser.h"

#include <vector>

namespace hearthline {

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
    Write(name, (length < 0 ? std::string() : TakeBrowserText(length)).append(text));
}

void BrowserStore::Rename(const std::string& name, const std::string& newName) {
    Write(newName, Read(name));
    Remove(name);
}

void BrowserStore::Remove(const std::string& name) {
    BrowserRemoveFile(name.c_str());
}

void BrowserSpeaker::Start(const Voice& voice) {
    const char* name = voice.clip.name.c_str();
    if (!BrowserHasSound(name)) {
        OggStream stream(voice.clip.sound);
        std::vector<float> samples(stream.Frames() * kSoundChannels);
        if (stream.Read(samples) == 0) return;
        BrowserAddSound(name, samples.data(), stream.Frames(), kSoundChannels, kSampleRate);
    }
    BrowserStartVoice(voice.id, name, voice.volume, voice.loop);
}

void BrowserSpeaker::SetVolume(int id, float volume) {
    BrowserSetVoiceVolume(id, volume);
}

void BrowserSpeaker::Stop(int id) {
    BrowserStopVoice(id);
}

BrowserDownload::BrowserDownload(const std::string& url, size_t maxBytes)
    : _id(BrowserStartDownload(url.c_str(), maxBytes)) {}

BrowserDownload::~BrowserDownload() {
    BrowserEndDownload(_id);
}

std::optional<DownloadResult> BrowserDownload::Poll() {
    bool hasFailed = false;
    const int length = BrowserPollDownload(_id, &hasFailed);
    if (length < 0) return std::nullopt;

    DownloadResult result;
    (hasFailed ? result.error : result.body) = TakeBrowserText(length);
    return result;
}

}  // namespace hearthline
