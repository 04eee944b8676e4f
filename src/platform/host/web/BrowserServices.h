#pragma once

#include "platform/audio/SliceDecoder.h"
#include "platform/audio/SoundOutput.h"
#include "platform/net/Download.h"
#include "platform/storage/FileStore.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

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

/// Sound through Web Audio. Every clip reaches the page before it is first played: a short one as it is loaded, a
/// long one a little in each frame, since decoding it whole would hold a frame up. A loop that is started before its
/// clip has reached the page waits for it.
class BrowserSpeaker : public SoundOutput {
public:
    /// What decoding may take of a frame, on the page's clock. The music then arrives within about two seconds of
    /// being loaded on a desktop, and within ten on a slow phone.
    static constexpr double kFrameMilliseconds = 0.5;

    void Prepare(const AudioClip& clip) override;
    void Start(const Voice& voice) override;
    void SetVolume(int id, float volume) override;
    void Stop(int id) override;

    /// Hands the page slices of the clips that are on their way for about `kFrameMilliseconds`; once a frame.
    void Decode();

private:
    struct Arriving {
        std::string name;
        SliceDecoder decoder;
    };

    struct Waiting {
        int id = 0;
        std::string name;
        float volume = 1;
        bool loop = false;
    };

    void DecodeSlice();
    bool IsArriving(const std::string& name) const;

    std::set<std::string> _ready;
    std::deque<Arriving> _arriving;
    std::vector<Waiting> _waiting;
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
