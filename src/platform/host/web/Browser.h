#pragma once

#include <cstddef>

/// The page's side of the web host, written in Browser.js.
///
/// A text comes back in two steps: a call gives its length in bytes, and BrowserTakeText copies it.
extern "C" {

void BrowserTakeText(char* target);

/// Starts listening to the page; every animation frame then calls HearthlineFrame.
void BrowserStart();
void BrowserFail(const char* message);
int BrowserLanguage();
bool BrowserOpenUrl(const char* url);
void BrowserNotify(const char* title, const char* text);

/// Negative when there is no such file.
int BrowserReadFile(const char* name);
/// Zero when it worked, else the length of the error text.
int BrowserWriteFile(const char* name, const char* bytes, size_t count);
void BrowserRemoveFile(const char* name);

/// The asset files that the first frame does without, by their paths in the asset folders, one a line.
int BrowserLateFiles();
/// Fetches them into the folder /late, and calls HearthlineFileSettled with each once it is there or has failed.
void BrowserFetchLateFiles();

int BrowserStartDownload(const char* url, size_t maxBytes);
/// Negative while the download runs, else the length of its body or, when it has failed, its error text.
int BrowserPollDownload(int id, bool* failed);
void BrowserEndDownload(int id);

/// A silent sound of this many frames, which BrowserFillSound then fills from interleaved samples.
void BrowserAddSound(const char* name, size_t frames, int channels, int sampleRate);
void BrowserFillSound(const char* name, size_t firstFrame, const float* samples, size_t frames);
void BrowserStartVoice(int id, const char* name, float volume, bool loop);
void BrowserSetVoiceVolume(int id, float volume);
void BrowserStopVoice(int id);

/// Shows the time from `startMilliseconds`, on the page's clock, as `name` in the browser's profile.
void BrowserMeasure(const char* name, double startMilliseconds);
}
