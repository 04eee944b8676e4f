#pragma once

#include "platform/reflect/Describe.h"
#include "platform/reflect/Enum.h"
#include "platform/tween/Curve.h"

#include <string>
#include <vector>

namespace hearthline {

/// What a curve changes of a bone: an offset from its rest pose in units or degrees, or a factor on its scale.
ENUM(BoneProperty, X, Y, Rotation, ScaleX, ScaleY);

/// The course of one property of one bone over a clip.
struct BoneCurve {
    /// The path from the skeleton's object to the bone's.
    std::string bone;
    BoneProperty property = BoneProperty::Rotation;
    /// Over the clip's time in seconds.
    Curve curve;

    DESCRIBE_RECORD(BoneCurve, bone, property, curve)
};

/// A named motion of some bones.
struct SkeletonClip {
    std::string name;
    float duration = 1;
    std::vector<BoneCurve> curves;

    DESCRIBE_RECORD(SkeletonClip, name, duration, curves)
};

/// The clips of one character.
struct SkeletonClipSet {
    std::vector<SkeletonClip> clips;

    DESCRIBE_RECORD(SkeletonClipSet, clips)
};

}  // namespace hearthline
