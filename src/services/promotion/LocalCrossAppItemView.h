#pragma once

#include "platform/scene/Component.h"
#include "services/promotion/CrossAppData.h"

namespace hearthline {

class Button;
class RawImage;
class RichText;
class Texture;

/// A tile that plays a title's preview from a sprite sheet, calls for a download and opens its store
/// page. The sheet is read from its top left, and its last frame is the title's icon.
class LocalCrossAppItemView : public Component {
public:
    LocalCrossAppData appData;
    Asset<Texture> texture2D;
    Ref<Button> btnOpenLink;
    Ref<RawImage> imgDisplay;
    Ref<RawImage> imgIcon;
    Ref<RectTransform> downloadIcon;
    int column = 10;
    int totalFrame = 50;
    bool startOnEnable = true;
    /// With a `frame` of 0 or more, holds that frame for authoring.
    bool test = true;
    /// The seconds of one pass over the frames.
    float time = 2;
    int frame = -1;
    /// Shows `appData`'s name, when it has one.
    Ref<RichText> txtName;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { HideInvitation(); }

    int Row() const;
    /// The frame's part of the sheet, measured from the bottom left.
    Rect GetFrame(int i) const;
    void OnFrame(int i) const;

    void SetTexture(Asset<Texture> texture, int nFrame);
    void SetIcon(int nFrame);
    Routine StartSpriteSheet();

    void Test() { StartRoutine(StartSpriteSheet()); }
    /// Takes the frame count from the first number in the sheet's name.
    void Test2();

private:
    void Update() override;
    void ShowSheet() const;
    Routine InviteDownload();
    void HideInvitation() const;

    DESCRIBE(LocalCrossAppItemView, Component, appData, texture2D, btnOpenLink, imgDisplay, imgIcon, downloadIcon,
             column, totalFrame, startOnEnable, test, time, frame, txtName)
    COMMANDS(Test, Test2)
};

}  // namespace hearthline
