#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace hearthline {

class Image;
class Sprite;

/// One digit wheel of a rolling counter.
class SlotMachineCharacter : public Component {
public:
    static constexpr int kDigits = 10;

    /// The window that the digits roll through.
    Ref<hearthline::RectTransform> RectTransform;
    Ref<Image> Img;
    Ref<Image> NextImg;
    std::vector<Asset<Sprite>> Sprites;
    int Value = 0;
    float size = 0;
    float test = 0.5F;
    Vec2 pos;
    Vec2 pos2;
    bool Reverse = false;

    /// Takes the height of the window.
    void Setup();
    void SetText(int value);
    /// Shows a digit and the next one, `t` of the way through the roll between them.
    void SetupForTween(int value, float t);
    void SetupPos(float t);

    /// Rolls forward to a digit; to the one it shows, it rolls once round.
    void TweenText(int toValue, float time);
    /// `time` is that of each step.
    void TweenTextAdd(int add, float time);

    void Test(int value);
    void TestAdd();

private:
    Routine Roll(int add, float duration);
    void ShowDigits(int value);
    void Place(float shown, float next);

    DESCRIBE(SlotMachineCharacter, Component, RectTransform, Img, NextImg, Sprites, Value, size, test, pos, pos2,
             Reverse)
    COMMANDS(Test, TestAdd)
};

}  // namespace hearthline
