#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace hearthline {

/// Writes a text, or two, through a format into the label of its own object.
class BindingToStringTextChange : public Component {
public:
    std::string DisplayFormat = "{0}";
    bool UpperCase = false;
    bool RemoveHtmlTag = false;

    void OnChanged(const std::string& text) { SetText(GetText(FormatText(text))); }
    void OnChanged(const std::string& text1, const std::string& text2) { SetText(GetText(FormatText(text1, text2))); }

    std::string FormatText(const std::string& text1, const std::string& text2 = "");
    /// The text, without its tags if they are to be removed.
    std::string GetText(const std::string& text) const;
    void SetText(const std::string& text);

    DESCRIBE(BindingToStringTextChange, Component, DisplayFormat, UpperCase, RemoveHtmlTag)
    METHODS(SetText)
};

}  // namespace hearthline
