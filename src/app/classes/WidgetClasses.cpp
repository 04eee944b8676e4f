/*
 * Registers the small interface parts that scenes are put together from: buttons, events, texts,
 * resolution adapters, toggles and grids, scroll views and the level views. There is one call for
 * each kind, so a new class goes with its nearest relatives.
 */
#include "app/classes/Classes.h"
#include "game/campaign/LevelBlock.h"
#include "game/campaign/LevelRoot.h"
#include "game/campaign/LevelSceneCreator.h"
#include "game/campaign/PlayLevel.h"
#include "game/houses/HouseView.h"
#include "game/pieces/ImpedimentView.h"
#include "platform/audio/AudioClip.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollArea.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/reflect/TypeOf.h"
#include "ui/binding/actions/IndexTextActions.h"
#include "ui/buttons/ActionButtons.h"
#include "ui/buttons/BuiltInButton.h"
#include "ui/buttons/BuiltInEvent.h"
#include "ui/buttons/ButtonWithText.h"
#include "ui/buttons/HiddenSwitches.h"
#include "ui/buttons/OnClickSound.h"
#include "ui/buttons/PublishEventButton.h"
#include "ui/buttons/RxButtonScript.h"
#include "ui/buttons/UiMessages.h"
#include "ui/layout/AdjustByResolution.h"
#include "ui/layout/AnchorToScreenCorner.h"
#include "ui/layout/LandscapePlacement.h"
#include "ui/layout/PopupFit.h"
#include "ui/layout/ResolutionAdapters.h"
#include "ui/scroll/RxScrollRect.h"
#include "ui/scroll/ScrollContentResizer.h"
#include "ui/scroll/SnapGridLayoutGroupScrollRect.h"
#include "ui/scroll/VerticalScrollRect.h"
#include "ui/text/BindingToStringTextChange.h"
#include "ui/text/EventTexts.h"
#include "ui/text/MyCustomText.h"
#include "ui/text/TweenValueText.h"
#include "ui/widgets/EnableWithShopPriceStock.h"
#include "ui/widgets/Localize.h"
#include "ui/widgets/UI_CustomGridLayout.h"
#include "ui/widgets/UI_Toggle.h"

namespace hearthline {

void AddWidgetClasses() {
    // ShowPopupButton and ChangeScreenButton are listed here as buttons; the popups and screens
    // themselves are in AddScreenClasses.
    AddClasses<BuiltInButton, GameActionButton, ShowPopupButton, RxToggleButton, ChangeScreenButton, BuiltInEvent,
               PublishEventButton, OnClickSound, ClickToEnable, ClickToShow, ButtonWithText, RxButtonScript>();
    // Events and test types share this call: PublishEventTest, TestA and TestB are registered like
    // the rest.
    AddClasses<LevelSelectEvent, MissionFinishedEvent, IntroMissionFinishedEvent, StartWaveEvent,
               SpeedUpThenStopCloudingEvent, PublishEventTest, TweenValueTextUpdate, TestA, TestB>();
    AddClasses<BindingToStringTextChange, MyCustomFont, MyCustomText, TextBindingOnEventComponent,
               TextUpdateOnEventComponent, TextUpdateOnScreenChange, TweenValueText, OnEventActiveManager,
               RxAnimatorStartOnEvent>();
    // CameraSizeByResolution is in this group, while CameraSetup is in AddToolkitClasses.
    AddClasses<GridLayoutSizeByResolution, NotchAdjustByResolution, NotchFixer, CameraSizeByResolution,
               DeltaSizeByResolution, ScaleAndAnchorByResolution, PositionByResolution, WideScreenAdjuster,
               AnchorToScreenCorner, LandscapePlacement, PopupFit>();
    // The underscore in UI_Toggle and UI_CustomGridLayout is part of the type names.
    AddClasses<UI_Toggle, UI_CustomGridLayout, EnableWithShopPriceStock, LocalizeImage, LocalizeRichText>();
    // RxScrollItem and ScrollContentResizer have entries of their own beside the scroll views,
    // since each type is passed by name.
    AddClasses<RxScrollRect, RxScrollItem, Snap2DScrollRect, PaginationScript, VerticalScrollRect,
               SnapGridLayoutGroupScrollRect, ScrollContentResizer>();
    // Other level types are elsewhere: LevelDatabase is in AddDataClasses, LevelReader and
    // LevelGroup are in AddToolkitClasses.
    AddClasses<LevelView, LevelBlock, LevelRoot, PlayLevel, LevelSceneCreator>();
}

}  // namespace hearthline
