/*
 * Keeps a game clock and a real clock that Advance moves together once a frame; Delta, Now and
 * their real counterparts read what it last stored. All of it sits in one Static, so a reset
 * clears clocks, scale and holds at once.
 */
#include "platform/core/Time.h"

#include "platform/core/Static.h"

#include <algorithm>

namespace hearthline::Time {
namespace {

struct Clocks {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int holds = 0;
    std::int64_t frame = 0;
};

Static<Clocks> clocks;

}  // namespace

float Delta() {
    return clocks.delta;
}

float RealDelta() {
    return clocks.realDelta;
}

double Now() {
    return clocks.now;
}

double RealNow() {
    return clocks.realNow;
}

std::int64_t Frame() {
    return clocks.frame;
}

float Scale() {
    return clocks.holds > 0 ? 0 : clocks.scale;
}

void SetScale(float scale) {
    clocks.scale = std::max(scale, 0.0F);
}

void Advance(double realSeconds, bool gameRuns) {
    const double real = std::max(realSeconds, 0.0);
    // After a stall of 0.5 seconds at scale 2, game time gains 0.2 while real time gains 0.5.
    const double scaled = gameRuns ? std::min(real, kLongestFrame) * Scale() : 0;
    clocks.now += scaled;
    clocks.realNow += real;
    clocks.delta = static_cast<float>(scaled);
    clocks.realDelta = static_cast<float>(real);
    ++clocks.frame;
}

Hold::Hold() {
    ++clocks.holds;
}

Hold::~Hold() {
    // The clocks start afresh with each runtime, and a hold must never count below that.
    clocks.holds = std::max(clocks.holds - 1, 0);
}

}  // namespace hearthline::Time
