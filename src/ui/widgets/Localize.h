#pragma once

#include "platform/host/Application.h"
#include "platform/scene/Component.h"
#include "ui/layout/RectCopy.h"

#include <string>
#include <vector>

namespace hearthline {

class Font;
class Image;
class RichText;
class Sprite;

struct LocalizeItem {
    SystemLanguage language = SystemLanguage::Unknown;
    RectCopy rectCopy;
    Asset<Sprite> sprite;

    DESCRIBE_RECORD(LocalizeItem, language, rectCopy, sprite)
};

/// Gives an image the picture for the device's language.
class LocalizeImage : public Component {
public:
    Ref<Image> target;
    /// Of several for one language the last counts.
    std::vector<LocalizeItem> localizeItems;
    LocalizeItem defaultItem;

    void Apply(SystemLanguage language) const;
    void Apply(const LocalizeItem& item) const;
    void Start() override { Apply(Application::Language()); }

    DESCRIBE(LocalizeImage, Component, target, localizeItems, defaultItem)
};

struct LocalizeTextItem {
    SystemLanguage language = SystemLanguage::Unknown;
    RectCopy rectCopy;
    Asset<Font> font;
    float fontSize = 0;
    /// Message 0, and the messages from 1 on.
    std::string message;
    std::vector<std::string> otherMessages;

    DESCRIBE_RECORD(LocalizeTextItem, language, rectCopy, font, fontSize, message, otherMessages)
};

/// Gives a label the text for the device's language.
class LocalizeRichText : public Component {
public:
    Ref<RichText> target;
    /// Of several for one language the last counts.
    std::vector<LocalizeTextItem> localizeItems;
    LocalizeTextItem defaultItem;

    void Apply(SystemLanguage language, int message) const;
    void Apply(const LocalizeTextItem& item, int message) const;
    void ApplyCurrentLanguage(int message) const { Apply(Application::Language(), message); }
    void Start() override { ApplyCurrentLanguage(0); }

    DESCRIBE(LocalizeRichText, Component, target, localizeItems, defaultItem)
    METHODS(ApplyCurrentLanguage)
};

}  // namespace hearthline
