/*
 * Registers the classes around the game itself, grouped by service: ads, analytics and remote
 * config, cross promotion, notifications, and the development aids.
 */
#include "animation/RxAnimator.h"
#include "app/classes/Classes.h"
#include "data/ads/AdsItemView.h"
#include "data/ads/DailyGiftHandler.h"
#include "data/ads/NotifyChecker.h"
#include "game/hud/BoosterDial.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/canvas/text/Text.h"
#include "platform/outside/local/SampleAdViews.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "services/ads/AdsInstanceNetwork.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/debug/AuthoringAids.h"
#include "services/debug/FpsDisplay.h"
#include "services/debug/HiddenSwitches.h"
#include "services/debug/OnScreenDebugLog.h"
#include "services/debug/PaceButtons.h"
#include "services/debug/ProfilerController.h"
#include "services/debug/RemoteConfigDisplayPanel.h"
#include "services/notifications/NotificationSystem.h"
#include "services/promotion/CrossAppManager.h"
#include "services/promotion/LocalCrossAppItemView.h"
#include "services/promotion/RemoteCrossAppItemView.h"
#include "services/promotion/RemoteCrossAppLoader.h"
#include "services/remote/OpenRemoteSettingURL.h"
#include "services/remote/RemoteConfigController.h"
#include "services/remote/RemoteConfigMessages.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"
#include "ui/countdowns/CountDownView.h"
#include "ui/rewards/RewardView.h"
#include "ui/text/BindingToStringTextChange.h"

namespace hearthline {

void AddServiceClasses() {
    AddClasses<AdsManager, AdsInstanceNetwork, SampleBannerView, SampleAdPage>();
    // AdsItemView is listed here with the ad types, though its code is under data/ads. Its
    // DESCRIBE names BaseAdsRewardButton as the base, and that base is not an entry of this list.
    AddClasses<AdsItemView, BoosterDial, DailyGiftHandler, NotifyChecker>();
    // RemoteConfigSetting is not in this group: it is listed with the databases in AddDataClasses.
    AddClasses<AnalyticsController, RemoteConfigController, OpenRemoteSettingURL, RemoteConfigFetchCompleted,
               RemoteConfigEventLoaded>();
    AddClasses<CrossAppManager, LocalCrossAppItemView, RemoteCrossAppItemView, RemoteCrossAppLoader>();
    AddClasses<NotificationSystem>();
    // No preprocessor condition encloses this call, so the debugging aids and sample types such as
    // HelloWorld and ExampleCode are registered in each build that calls this function. Before
    // taking one out, check that no scene, asset or binding still names it.
    AddClasses<UIDebugLog, OnScreenDebugLog, FpsDisplay, ProfilerController, RemoteConfigDisplayPanel, DebugEnabler,
               CustomDebugButton, SetFpsButton, SetVsyncButton, SetTimeScale, EditorFunctionExecute, HelloWorld,
               ExampleCode, FindMissingScript>();
}

}  // namespace hearthline
