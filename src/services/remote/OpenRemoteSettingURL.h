#pragma once

#include "ui/buttons/BaseButton.h"

namespace hearthline {

ENUM(UrlEnum, FanPage, Policy, RateUs, MoreGame);

/// Opens the game's store page, or a page whose address is a remote value.
class OpenRemoteSettingURL : public BaseButton {
public:
    UrlEnum url = UrlEnum::FanPage;

    void Register() override;
    std::string GetName() override { return "btn_open_url_" + EnumName(url); }

private:
    void Open() const;
    std::string Address() const;

    DESCRIBE(OpenRemoteSettingURL, BaseButton, url)
};

}  // namespace hearthline
