/*
 * Computes each scrap's place, turn and colour afresh from the time since it was enabled, without
 * storing any scraps. The first scraps fly out from the two sides, the others drift down in a
 * loop. Their traits come from one generator that is passed through all the helpers, so the order
 * of the draws is part of the animation.
 */
#include "platform/canvas/graphics/Confetti.h"

#include "platform/canvas/drawing/Painter.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace hearthline {
namespace {

/// How fast the air takes away a shot's speed, per second.
constexpr float kDrag = 3.2F;
constexpr float kSway = 18;
constexpr float kFastestSpin = 7;
/// In heights of the rectangle a second.
constexpr float kSlowestFall = 0.13F;
constexpr float kFastestFall = 0.24F;
/// Drifting scraps wrap round over this many heights, so that they never appear or vanish in view.
constexpr float kDriftSpan = 1.2F;

/// Places are shares of the rectangle.
Vec2 BurstPlace(float age, bool fromLeft, RandomGenerator& chance) {
    const float reach = chance.Range(0.02F, 0.55F);
    const float rise = chance.Range(0.2F, 0.9F);
    const float fall = chance.Range(kSlowestFall, kFastestFall);
    // Grows from 0 towards 1 as the shot slows down. After one second it is about 0.96, so a rise
    // of 0.5 and a fall of 0.2 give a height of 0.3 + 0.48 - 0.2 = 0.58.
    const float flown = 1 - std::exp(-kDrag * age);
    const Vec2 place(reach * flown, 0.3F + rise * flown - fall * age);
    return fromLeft ? place : Vec2(1 - place.x, place.y);
}

Vec2 DriftPlace(float age, RandomGenerator& chance) {
    const float x = chance.Range(0.0F, 1.0F);
    const float lag = chance.Range(0.0F, kDriftSpan);
    const float fallen = chance.Range(kSlowestFall, kFastestFall) * age - lag;
    // The remainder keeps its sign, so a scrap with a lag starts above the loop and enters later.
    // With a lag of 0.6 and a fall of 0.2 it starts at 1.7, reaches 1.1 after 3 seconds and -0.1
    // after 9, where it wraps to 1.1.
    return {x, (1 + kDriftSpan) / 2 - std::fmod(fallen, kDriftSpan)};
}

}  // namespace

void Confetti::OnEnable() {
    _startTime = Time::RealNow();
}

void Confetti::Paint(Painter& painter, const Rect& area) {
    if (!scrap || colors.empty()) return;

    // Subtracting before the conversion to float keeps the age precise when the clock's value is
    // large.
    const auto age = static_cast<float>(Time::RealNow() - _startTime);
    RandomGenerator chance;
    // The number of draws for a scrap must not depend on its age, or all later scraps would change
    // their traits in mid-flight.
    for (int i = 0; i < burstCount + driftCount; ++i) {
        const Vec2 place = i < burstCount ? BurstPlace(age, i % 2 == 0, chance) : DriftPlace(age, chance);
        PaintScrap(painter, area.Min() + place * area.Size(), age, chance);
    }
}

void Confetti::PaintScrap(Painter& painter, Vec2 center, float age, RandomGenerator& chance) const {
    const Color paper = colors[chance.Next(SizeOf(colors))];
    const float phase = chance.Range(0.0F, 2 * kPi);
    const float turn = phase + age * chance.Range(-kFastestSpin, kFastestSpin) / 2;
    const float tumble = std::cos(phase + age * chance.Range(kFastestSpin / 2, kFastestSpin));

    const Vec2 along = Vec2(std::cos(turn), std::sin(turn)) * scrapSize * chance.Range(0.4F, 0.65F);
    // The cosine narrows the scrap to a line and turns it over, as if it tumbled; the side with a
    // negative value is drawn darker.
    const Vec2 across = Vec2(-along.y, along.x) * 0.6F * tumble;
    const float light = tumble > 0 ? 1 : 0.82F;
    center.x += kSway * std::sin(phase + 2 * age);

    painter.Paint({center - along - across, center + along - across, center + along + across, center - along + across},
                  paper * color * Color{light, light, light, 1}, scrap->GetTexture().Get(),
                  Painter::CornersOf(scrap->Uv()));
}

}  // namespace hearthline
