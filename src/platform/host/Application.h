#pragma once

#include "platform/reflect/Enum.h"

#include <string>

namespace hearthline {

ENUM(SystemLanguage, Unknown, English, Arabic, Chinese, Dutch, French, German, Hindi, Indonesian, Italian, Japanese,
     Korean, Polish, Portuguese, Russian, Spanish, Thai, Turkish, Vietnamese);

/// The program as the device knows it.
namespace Application {

/// The name under which a store lists the game.
std::string Identifier();
SystemLanguage Language();

/// Opens a web or store page outside the game. Any other kind of address is logged and refused.
bool OpenUrl(const std::string& url);
void ShowNotification(const std::string& title, const std::string& text);

/// The frames a second that the host does not exceed; 0 or less asks for the usual 60.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// How many refreshes of the display each frame waits for, where the host can choose.
int VSyncCount();
void SetVSyncCount(int count);
/// The time from one frame to the next at the target frame rate.
double TargetFrameSeconds();

}  // namespace Application
}  // namespace hearthline
