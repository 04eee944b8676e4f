#include "services/promotion/RemoteCrossAppLoader.h"

#include "framework/events/SubjectController.h"
#include "framework/timing/Timers.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/reflect/Json.h"
#include "services/analytics/AnalyticsController.h"
#include "services/promotion/CrossAppManager.h"

namespace hearthline {
namespace {

constexpr float kFirstDownloadDelay = 1;

}  // namespace

void RemoteCrossAppLoader::Register() {
    BaseView::Register();
    crossAppManager->Hide();

    StartRemoteLoading();
    if (_startedLoading) return;
    DisposeWith(SubjectController::OnRemoteConfigReady().Take(1).Subscribe([this] { StartRemoteLoading(); }), *this);
}

void RemoteCrossAppLoader::StartRemoteLoading() {
    Log::Info("StartRemoteLoading: start download remote cross_app_data");
    if (!AnalyticsController::RemoteConfigReady) return;

    Log::Info("start to load cross app data");
    _startedLoading = true;
    const std::string text = AnalyticsController::GetStringValue(RemoteConfigKey::cross_app_data);
    if (text.empty()) return;

    Log::Info("download texture...");
    if (const std::optional<CrossAppData> data = ReadList(text)) {
        Log::Info(data->list_view_ads.front().img_link);
        LoadAdsData(*data);
    }
}

std::optional<CrossAppData> RemoteCrossAppLoader::ReadList(const std::string& text) {
    try {
        CrossAppData data = FromJson<CrossAppData>(text);
        if (data.list_view_ads.empty()) throw DataError("it lists no title");
        return data;
    } catch (const DataError& error) {
        Log::Error("Cannot use cross_app_data: {}", error.what());
        return std::nullopt;
    }
}

void RemoteCrossAppLoader::LoadAdsData(const CrossAppData& remoteData) {
    for (int i = 0; i < SizeOf(remoteData.list_view_ads); ++i) {
        const auto download = [this, entry = remoteData.list_view_ads[i]] { Download(entry); };
        DisposeWith(QuorlExtensions::Timer(timeWait * static_cast<float>(i) + kFirstDownloadDelay, download), *this);
    }
}

Observable<Asset<Texture>> RemoteCrossAppLoader::GetWWWTexture2D(const std::string& url) {
    return Observable<Asset<Texture>>(
        [url](const Observer<Asset<Texture>>& observer) { GetWWWCore(url, observer, observer.GetSubscription()); });
}

void RemoteCrossAppLoader::GetWWWCore(const std::string& url, const Observer<Asset<Texture>>& observer,
                                      const Subscription& cancellationToken) {
    const auto onSheet = [observer](const Asset<Texture>& sheet) { observer.OnLast(sheet); };
    const auto onError = [observer](const std::exception_ptr& error) { observer.OnError(error); };
    cancellationToken.Add(Http::GetTexture(url).Subscribe(onSheet, onError));
}

void RemoteCrossAppLoader::Download(const RemoteCrossAppDataItem& entry) {
    if (!crossAppManager->HasFreeSlot()) return Log::Warning("No tile is left for {}", entry.app_name);

    Log::Info("start load cross ads {} :{}", entry.app_name, entry.img_link);
    const auto onLoaded = [this, entry](const Asset<Texture>& sheet) {
        Log::Info("loaded cross ads {}", entry.app_name);
        crossAppManager->EnableRemoteAds(entry, sheet);
    };
    const auto onError = [name = entry.app_name](const std::exception_ptr& error) {
        Log::Error("Cannot load the tile of {}: {}", name, MessageOf(error));
    };
    DisposeWith(GetWWWTexture2D(entry.img_link).Subscribe(onLoaded, onError), *this);
}

}  // namespace hearthline
