/*
 * Answers for the device and the frame pace. Language, links and notifications go through the
 * current Host, while the frame rate and vsync count are plain values kept here. Both are Static,
 * so a reset returns them to 60 and 1.
 */
#include "platform/host/Application.h"

#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/host/Host.h"
#include "platform/net/Url.h"

namespace hearthline::Application {

namespace {

constexpr int kUsualFrameRate = 60;

constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"en", SystemLanguage::English},    {"ar", SystemLanguage::Arabic},     {"zh", SystemLanguage::Chinese},
    {"nl", SystemLanguage::Dutch},      {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"hi", SystemLanguage::Hindi},      {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
};

Static<int> targetFrameRate{kUsualFrameRate};
Static<int> vSyncCount{1};

}  // namespace

std::string Identifier() {
    return "org.hearthline.game";
}

SystemLanguage Language() {
    const std::string tag = Host::Current().LanguageTag();
    // Both "pt-BR" and "pt_BR" give "pt"; without a separator find_first_of returns npos and the
    // whole tag is kept.
    const std::string code = tag.substr(0, tag.find_first_of("-_.@"));
    for (const auto& [knownCode, language] : kLanguageCodes) {
        if (knownCode == code) return language;
    }
    return SystemLanguage::Unknown;
}

bool OpenUrl(const std::string& url) {
    // The host is asked only once the address has passed one of the checks, and a refusal by the
    // host is logged in the same way.
    if ((IsWebUrl(url) || IsStoreUrl(url)) && Host::Current().OpenUrl(url)) return true;
    Log::Error("Cannot open \"{}\"", url);
    return false;
}

void ShowNotification(const std::string& title, const std::string& text) {
    Host::Current().ShowNotification(title, text);
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

int VSyncCount() {
    return vSyncCount;
}

void SetVSyncCount(int count) {
    vSyncCount = count;
}

double TargetFrameSeconds() {
    // A rate of 30 gives about 0.033 seconds. The fallback for 0 or less is applied here and not
    // in the setter, so TargetFrameRate still returns the value that was set.
    return 1.0 / (TargetFrameRate() > 0 ? TargetFrameRate() : kUsualFrameRate);
}

}  // namespace hearthline::Application
