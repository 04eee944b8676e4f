#pragma once

#include "framework/views/BaseView.h"
#include "services/promotion/CrossAppData.h"

#include <optional>
#include <string>

namespace hearthline {

class CrossAppManager;
class Texture;

/// Reads the remote list of titles to promote, and downloads their sheets one after another.
class RemoteCrossAppLoader : public BaseView {
public:
    Ref<CrossAppManager> crossAppManager;
    /// The seconds between two downloads.
    float timeWait = 3;

    void Register() override;

    /// Does nothing until the remote values are ready.
    void StartRemoteLoading();
    /// Empty, with a line in the log, for a list that cannot be used.
    static std::optional<CrossAppData> ReadList(const std::string& text);
    void LoadAdsData(const CrossAppData& remoteData);

    /// One texture or an error; disposing the subscription gives the download up.
    static Observable<Asset<Texture>> GetWWWTexture2D(const std::string& url);
    /// The download behind it, which ends without a word when the token is disposed.
    static void GetWWWCore(const std::string& url, const Observer<Asset<Texture>>& observer,
                           const Subscription& cancellationToken);

private:
    void Download(const RemoteCrossAppDataItem& entry);

    bool _startedLoading = false;

    DESCRIBE(RemoteCrossAppLoader, BaseView, crossAppManager, timeWait)
};

}  // namespace hearthline
