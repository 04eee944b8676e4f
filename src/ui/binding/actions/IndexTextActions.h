#pragma once

#include "ui/binding/BaseIndexBindingAction.h"

#include <string>
#include <vector>

namespace hearthline {

class HorizontalLayoutGroup;
class Image;
class MyCustomText;
class RichText;
class Sprite;
class Text;
struct TextTargets;

/// Writes the value through a format. A label that is not set is looked for on its own object.
class IndexBindingTextChange : public BaseIndexBindingAction {
public:
    std::string displayFormat = "{0}";
    std::string toStringFormat;
    int numberAdd = 0;
    /// Shown for a value outside `from` to `to`, unless those two are equal.
    std::string whenOutOfRange;
    int from = 0;
    int to = 0;
    bool removeHtmlTag = false;

    /// Takes `displayFormat` from what the label shows, with a placeholder for each longer number.
    void GetFormat();

private:
    void OnValueChanged(int index) override;
    TextTargets Targets() const;
    std::string TextFor(int index) const;

    Ref<Text> _text;
    Ref<RichText> _richText;
    Ref<MyCustomText> _myCustomText;

    DESCRIBE(IndexBindingTextChange, BaseIndexBindingAction, _text, _richText, _myCustomText, displayFormat,
             toStringFormat, numberAdd, whenOutOfRange, from, to, removeHtmlTag)
    COMMANDS(GetFormat)
};

/// Shows the text of that number. A label that is not set is looked for on its own object.
class IndexBindingTextList : public BaseIndexBindingAction {
public:
    std::vector<std::string> texts;

private:
    void OnValueChanged(int index) override;

    Ref<Text> _text;
    Ref<RichText> _richText;

    DESCRIBE(IndexBindingTextList, BaseIndexBindingAction, _text, _richText, texts)
};

/// Draws the value with one sprite for each digit.
class ImageNumberText : public BaseIndexBindingAction {
public:
    /// One for each place; a longer number shows its leading digits.
    std::vector<Ref<Image>> Imgs;
    /// The digits 0 to 9.
    std::vector<Asset<Sprite>> Numbers;
    Ref<hearthline::HorizontalLayoutGroup> HorizontalLayoutGroup;
    int numberAdd = 0;
    int TestShowNumber = 0;

    /// The most significant comes first; 0 has none.
    static std::vector<int> GetDigits(int number);
    void Test() { OnChanged(TestShowNumber); }

private:
    void OnValueChanged(int index) override;

    DESCRIBE(ImageNumberText, BaseIndexBindingAction, Imgs, Numbers, HorizontalLayoutGroup, numberAdd, TestShowNumber)
    COMMANDS(Test)
};

}  // namespace hearthline
