#pragma once

#include "animation/skeleton/SkeletonClip.h"
#include "platform/scene/Component.h"

#include <map>
#include <string_view>

namespace hearthline {

/// A jointed character whose bones are the objects below it. It plays one clip on each track, on
/// game time; where two tracks drive the same property, the higher one wins.
class Skeleton : public Component {
public:
    Asset<SkeletonClipSet> clipSet;

    /// A clip that does not loop holds its last pose. Throws `KeyNotFoundError` for an unknown clip or bone.
    void SetClip(int track, std::string_view name, bool loop);
    /// Null for a track without a clip.
    const SkeletonClip* CurrentClip(int track) const;
    /// Clears the tracks and takes the rest pose.
    void Reinitialize();

private:
    struct Pose {
        Vec3 position;
        Vec3 angles;
        Vec3 scale{1};
    };

    struct Bone {
        Ref<Transform> transform;
        Pose rest;
        Pose pose;

        void Set(BoneProperty property, float value);
    };

    struct Track {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        float time = 0;
    };

    void Update() override;
    const SkeletonClip& FindClip(std::string_view name) const;
    void AddBone(const std::string& path);
    void ShowPose();

    std::map<int, Track> _tracks;
    std::map<std::string, Bone> _bones;

    DESCRIBE(Skeleton, Component, clipSet)
};

}  // namespace hearthline
