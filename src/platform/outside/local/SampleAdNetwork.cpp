/*
 * Imitates an ad network with views built from templates. `Load` waits on a timer, then reports a
 * failure or marks the ad as loaded; a full-screen ad then waits for `Show`, while a banner
 * appears by itself and opens a page when clicked. A page comes with a cover over the application,
 * whose callback advances the page and raises the paid and reward events until the close button
 * removes both. Timers and clicks are kept in the ad's subscriptions, because their handlers hold
 * `this`.
 */
#include "platform/outside/local/SampleAdNetwork.h"

#include "platform/Runtime.h"
#include "platform/canvas/controls/Button.h"
#include "platform/host/Screen.h"
#include "platform/outside/local/SampleAdViews.h"
#include "platform/reactive/Timers.h"
#include "platform/scene/Resources.h"

namespace hearthline {
namespace {

constexpr float kBannerShareOfWidth = 0.14F;
constexpr float kBannerShareOfHeight = 0.075F;
/// A banner is never too low to be touched, even on a phone on its side.
constexpr float kLeastBannerDp = 50;

template <class Handler, class... Arguments>
void Raise(const Handler& handler, const Arguments&... arguments) {
    if (handler) handler(arguments...);
}

template <class View>
View& Place(const std::string& name) {
    View& view = Instantiate(Resources::LoadTemplate<View>("Templates/Ads/" + name));
    // The view outlives scene changes, so whoever placed it must destroy it.
    view.Object().KeepAcrossScenes();
    return view;
}

/// What the three kinds share: loading, and a page that covers the application until it is closed.
template <class Interface>
class SampleAd : public Interface {
public:
    // The ad keeps a reference, so the network must outlive it; changes to the failing kinds
    // therefore also count for ads already made.
    SampleAd(const SampleAdNetwork& network, AdKind kind, std::string unitId)
        : _network(network), _kind(kind), _unitId(std::move(unitId)) {}
    ~SampleAd() override { RemovePage(); }

    void Load() override {
        After(SampleAdNetwork::kLoadSeconds, [this] { FinishLoading(); });
    }
    bool IsLoaded() const override { return _isLoaded; }

protected:
    using Interface::events;

    virtual void OnLoaded() { Raise(events.loaded); }

    void After(double seconds, std::function<void()> action) {
        Timers::After(seconds, Timers::Clock::Real).Subscribe(std::move(action)).AddTo(_subscriptions);
    }

    void OpenPage(const std::string& name) {
        // The cover's callback uses the page, so the page has to exist first.
        _page = Place<SampleAdPage>(name);
        _page->closeButton->OnClick([this] { ClosePage(); }).AddTo(_subscriptions);
        _cover = Runtime::Current().Cover([this] { AdvancePage(); }).AddTo(_subscriptions);
        Raise(events.opening);
    }

    const SampleAdNetwork& _network;
    const AdKind _kind;
    bool _isLoaded = false;
    CompositeSubscription _subscriptions;

private:
    void FinishLoading() {
        if (_unitId.empty()) return Raise(events.failedToLoad, "No ad unit");
        if (_network.failingLoads.contains(_kind)) return Raise(events.failedToLoad, "No ad to serve");

        _isLoaded = true;
        OnLoaded();
    }

    void AdvancePage() {
        // The impression counts from the first frame on the screen, and a sample earns nothing.
        if (!std::exchange(_isCounted, true)) Raise(events.paid, AdRevenue{0, "USD", AdPrecision::Exact});

        // Comparing before and after the step raises the reward once, in the frame that reaches
        // the end; a page closed earlier earns none.
        const bool wasWatched = _page->IsWatched();
        _page->Advance();
        if (!wasWatched && _page->IsWatched()) Raise(events.earnedReward);
    }

    void ClosePage() {
        RemovePage();
        Raise(events.closed);
    }

    void RemovePage() {
        _cover.Dispose();
        if (_page) _page->Object().Destroy();
    }

    std::string _unitId;
    // Never reset, so an ad is paid for once even if a banner's page is opened again.
    bool _isCounted = false;
    Ref<SampleAdPage> _page;
    Subscription _cover;
};

class FullScreenSample final : public SampleAd<Ad> {
public:
    using SampleAd::SampleAd;

    void Show() override {
        // The load is used up even if a later check fails, so another `Show` needs another `Load`.
        if (!std::exchange(_isLoaded, false)) return FailToShow("The ad is not loaded");
        // `Shown` is shared by all pages, so a banner's page also blocks a full-screen ad.
        if (SampleAdPage::Shown) return FailToShow("Another ad is showing");
        if (_network.failingShows.contains(_kind)) return FailToShow("The ad cannot be shown");

        OpenPage(_kind == AdKind::Rewarded ? "Video" : "Interstitial");
    }

private:
    void FailToShow(const std::string& error) {
        After(0, [this, error] { Raise(events.failedToShow, error); });
    }
};

class BannerSample final : public SampleAd<BannerAd> {
public:
    // The given height holds until loading replaces it with the adaptive one.
    BannerSample(const SampleAdNetwork& network, std::string unitId, AdSize size)
        : SampleAd(network, AdKind::Banner, std::move(unitId)), _height(size.height) {}

    ~BannerSample() override {
        if (_view) _view->Object().Destroy();
    }

    void Show() override {}
    int HeightInPixels() const override { return _height; }

private:
    // `FitScreen` raises the loaded event in place of the base method, and again whenever the
    // screen's size changes, so that listeners can read the new height.
    void OnLoaded() override {
        _view = Place<SampleBannerView>("Banner");
        _view->button->OnClick([this] { OpenPage("BannerPage"); }).AddTo(_subscriptions);
        Timers::EveryFrame()
            .Where([this] { return Screen::Size() != _screenSize; })
            .Subscribe([this] { FitScreen(); })
            .AddTo(_subscriptions);
        FitScreen();
    }

    void FitScreen() {
        _screenSize = Screen::Size();
        _height = _network.AdaptiveBannerSize().height;
        _view->SetHeight(_height);
        Raise(events.loaded);
    }

    int _height;
    glm::ivec2 _screenSize;
    Ref<SampleBannerView> _view;
};

}  // namespace

void SampleAdNetwork::Initialize(std::function<void()> onComplete) {
    Timers::After(kStartSeconds, Timers::Clock::Real).Subscribe(std::move(onComplete)).AddTo(_timers);
}

// Takes the smaller of the two shares, but at least the minimum, and adds the bottom inset. At 3
// pixels per dp, a screen of 1080 by 2400 gives min(151.2, 180) = 151.2, just over the minimum of
// 150; on its side it gives min(336, 81) = 81, which is raised to 150. An inset of 48 makes the
// first 199.
AdSize SampleAdNetwork::AdaptiveBannerSize() const {
    const Vec2 screen = Screen::Size();
    const float height = std::max(std::min(screen.x * kBannerShareOfWidth, screen.y * kBannerShareOfHeight),
                                  kLeastBannerDp * Screen::PixelsPerDp());
    return {Screen::Width(), RoundToInt(height + Screen::SafeInsets().bottom)};
}

std::unique_ptr<BannerAd> SampleAdNetwork::CreateBanner(const std::string& unitId, AdSize size) {
    return std::make_unique<BannerSample>(*this, unitId, size);
}

std::unique_ptr<Ad> SampleAdNetwork::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<FullScreenSample>(*this, AdKind::Interstitial, unitId);
}

std::unique_ptr<Ad> SampleAdNetwork::CreateRewarded(const std::string& unitId) {
    return std::make_unique<FullScreenSample>(*this, AdKind::Rewarded, unitId);
}

}  // namespace hearthline
