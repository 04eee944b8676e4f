#include "services/remote/OpenRemoteSettingURL.h"

#include "framework/events/SubjectController.h"
#include "platform/core/Errors.h"
#include "platform/host/Application.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"

namespace hearthline {

void OpenRemoteSettingURL::Register() {
    BaseButton::Register();
    OnOwnClick(*this, [this] { Open(); });
}

void OpenRemoteSettingURL::Open() const {
    const std::string address = Address();

    // The flag spares the returning player an interstitial; without a page there is no return to clear it.
    AdsManager::AdsShowed = true;
    if (!Application::OpenUrl(address)) AdsManager::AdsShowed = false;

    if (url == UrlEnum::RateUs) SubjectController::OnGameActionEvent().OnNext(GameActionEvent::Resume);
}

std::string OpenRemoteSettingURL::Address() const {
    switch (url) {
        case UrlEnum::FanPage: return AnalyticsController::GetStringValue(RemoteConfigKey::fan_page_url);
        case UrlEnum::Policy: return AnalyticsController::GetStringValue(RemoteConfigKey::policy_url);
        case UrlEnum::MoreGame: return AnalyticsController::GetStringValue(RemoteConfigKey::more_game_url);
        case UrlEnum::RateUs: return "market://details?id=" + Application::Identifier();
    }
    throw ArgumentOutOfRangeError("url");
}

}  // namespace hearthline
