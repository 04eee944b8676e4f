#include "platform/render/drawables/FigureAnimator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace hearthline {

void FigureAnimator::SetTrigger(const std::string& name) {
    const auto trigger =
        std::find_if(triggers.begin(), triggers.end(), [&](const auto& each) { return each.name == name; });
    if (trigger == triggers.end()) {
        Log::ErrorAt(*this, "No trigger named " + name);
        return;
    }
    Play(trigger->motion);
}

float FigureAnimator::SecondsInMotion() const {
    return static_cast<float>(Time::Now() - _startTime);
}

void FigureAnimator::Play(FigureMotion motion) {
    _motion = motion;
    _startTime = Time::Now();
}

}  // namespace hearthline
