#pragma once

#include "platform/audio/SoundOutput.h"
#include "platform/net/Download.h"
#include "platform/storage/FileStore.h"

#include <string>

namespace hearthline {

/// The text that the last call into the page has announced with this length.
std::string TakeBrowserText(int length);

/// The player's files in the browser's local storage, where every write is whole and outlives the tab.
class BrowserStore : public FileStore {
public:
    std::optional<size_t> Size(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& name, const std::string& newName) override;
    void Remove(const std::string& name) override;
};

/// Sound through Web Audio. A clip is decoded once, when it is first played.
class BrowserSpeaker : public SoundOutput {
public:
    void Start(const Voice& voice) override;
    void SetVolume(int id, float volume) override;
    void Stop(int id) override;
};

/// A request that the browser makes.
class BrowserDownload : public Download {
public:
    BrowserDownload(const std::string& url, size_t maxBytes);
    ~BrowserDownload() override;
    BrowserDownload(const BrowserDownload&) = delete;
    BrowserDownload& operator=(const BrowserDownload&) = delete;

    std::optional<DownloadResult> Poll() override;

private:
    int _id;
};

}  // namespace hearthline
