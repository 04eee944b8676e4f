#include "services/promotion/LocalCrossAppItemView.h"

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"

namespace hearthline {
namespace {

constexpr double kFramesPerRow = 10;
/// The frame count of a sheet that is being held at its first frame.
constexpr int kAuthoringFrames = 70;

constexpr Color kDimmed{0.3F, 0.3F, 0.3F, 1};
constexpr float kDimSeconds = 0.5F;
constexpr float kPauseSeconds = 0.5F;
constexpr float kIconSeconds = 0.3F;
constexpr float kBadgeStartHeight = -400;
constexpr float kBadgeRiseSeconds = 0.5F;
constexpr float kBadgePulseScale = 1.1F;
constexpr float kBadgePulseSeconds = 0.25F;
constexpr float kInvitationSeconds = 3;

}  // namespace

void LocalCrossAppItemView::OnCreate() {
    btnOpenLink->OnClick([this] { Application::OpenUrl(appData.url); }).AddTo(*this);
    if (texture2D) ShowSheet();
}

void LocalCrossAppItemView::OnEnable() {
    // A remote title's data comes while the tile is switched off.
    if (txtName && !appData.appName.empty()) txtName->text = appData.appName;
    HideInvitation();
    if (startOnEnable) StartRoutine(StartSpriteSheet());
}

void LocalCrossAppItemView::Update() {
    if (test && frame >= 0) OnFrame(frame);
}

int LocalCrossAppItemView::Row() const {
    return std::max(CeilToInt(totalFrame / kFramesPerRow), 1);
}

Rect LocalCrossAppItemView::GetFrame(int i) const {
    const int columns = std::max(column, 1);
    const int rowFromBottom = std::max(Row() - 1 - i / columns, 0);
    const Vec2 size = 1.0F / Vec2(columns, Row());
    return {static_cast<float>(i % columns) * size.x, static_cast<float>(rowFromBottom) * size.y, size.x, size.y};
}

void LocalCrossAppItemView::OnFrame(int i) const {
    imgDisplay->uvRect = GetFrame(i);
}

void LocalCrossAppItemView::SetTexture(Asset<Texture> texture, int nFrame) {
    texture2D = std::move(texture);
    SetIcon(nFrame);
}

void LocalCrossAppItemView::SetIcon(int nFrame) {
    totalFrame = frame == 0 ? kAuthoringFrames : std::max(nFrame, 1);
    Object().SetName(EnumName(appData.sku));
    ShowSheet();
}

void LocalCrossAppItemView::Test2() {
    constexpr const char* kDigits = "0123456789";

    const std::string& name = texture2D->name;
    const std::size_t first = std::min(name.find_first_of(kDigits), name.size());
    SetIcon(ParseInt(name.substr(first, name.find_first_not_of(kDigits, first) - first)));
}

void LocalCrossAppItemView::ShowSheet() const {
    imgDisplay->texture = texture2D;
    imgIcon->texture = texture2D;
    imgIcon->uvRect = GetFrame(totalFrame - 1);
}

Routine LocalCrossAppItemView::StartSpriteSheet() {
    imgDisplay->color = kWhite;
    imgIcon->Object().SetActive(false);

    // Tiles start at different frames, so that they do not all call for a download at once.
    const int lastFrame = std::max(totalFrame - 2, 0);
    const int firstFrame = Random::Range(0, lastFrame);
    OnFrame(firstFrame);
    float elapsed = lastFrame > 0 ? time * static_cast<float>(firstFrame) / static_cast<float>(lastFrame) : 0;

    while (true) {
        while (elapsed < time) {
            co_await NextFrame();
            elapsed += Time::Delta();
            OnFrame(TruncateToInt(double{Progress(elapsed, time)} * lastFrame));
        }
        elapsed = 0;
        co_await InviteDownload();
    }
}

Routine LocalCrossAppItemView::InviteDownload() {
    Tweens::Run(imgDisplay, kDimSeconds,
                [this](float fraction) { imgDisplay->color = Lerp(kWhite, kDimmed, fraction); });
    co_await Seconds(kDimSeconds + kPauseSeconds);

    imgIcon->Object().SetActive(true);
    imgIcon->GetTransform().SetLocalScale(Vec3(0));
    Tweens::Scale(imgIcon->GetTransform(), Vec3(1), kIconSeconds);
    co_await Seconds(kIconSeconds);

    downloadIcon->Object().SetActive(true);
    downloadIcon->SetLocalScale(Vec3(1));
    downloadIcon->SetAnchoredPosition({0, kBadgeStartHeight});
    Tweens::AnchoredMove(*downloadIcon, Vec2(0), kBadgeRiseSeconds);
    Tweens::Scale(*downloadIcon, Vec3(kBadgePulseScale), kBadgePulseSeconds)
        .SetLoops(Tween::kForever, LoopType::BackAndForth)
        .SetEase(Ease::InOutBack);
    co_await Seconds(kInvitationSeconds);

    HideInvitation();
    imgDisplay->color = kWhite;
}

void LocalCrossAppItemView::HideInvitation() const {
    Tweens::KillAll(*imgDisplay);
    Tweens::KillAll(*downloadIcon);
    downloadIcon->Object().SetActive(false);
    imgIcon->Object().SetActive(false);
}

}  // namespace hearthline
