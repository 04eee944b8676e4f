/*
 * Poses a character's bones from the clips on its tracks. SetClip finds the clip, notes the rest
 * pose of each bone it drives and fills the track; Update moves the tracks' times on. Both end in
 * ShowPose, which builds the pose anew from rest each time, so that nothing carries over from the
 * frame before.
 */
#include "animation/skeleton/Skeleton.h"

#include "platform/core/Errors.h"
#include "platform/core/Time.h"

#include <fmt/core.h>

namespace hearthline {

void Skeleton::Bone::Set(BoneProperty property, float value) {
    // Positions and angles add to the rest pose, while scales multiply it: a value of 0.5 turns a
    // rest x of 2 into 2.5, but a rest scale of 2 into 1.
    switch (property) {
        case BoneProperty::X: pose.position.x = rest.position.x + value; break;
        case BoneProperty::Y: pose.position.y = rest.position.y + value; break;
        case BoneProperty::Rotation: pose.angles.z = rest.angles.z + value; break;
        case BoneProperty::ScaleX: pose.scale.x = rest.scale.x * value; break;
        case BoneProperty::ScaleY: pose.scale.y = rest.scale.y * value; break;
    }
}

void Skeleton::SetClip(int track, std::string_view name, bool loop) {
    const SkeletonClip& clip = FindClip(name);
    // The bones come before the track, so that an unknown one throws while the track still has its
    // old clip.
    for (const BoneCurve& curve : clip.curves) AddBone(curve.bone);
    // The time starts at 0, even for the clip already playing. The track points into clipSet, so
    // its clips must not move or go away while the track is in use.
    _tracks[track] = {&clip, loop};
    ShowPose();
}

const SkeletonClip* Skeleton::CurrentClip(int track) const {
    const auto place = _tracks.find(track);
    return place != _tracks.end() ? place->second.clip : nullptr;
}

void Skeleton::Reinitialize() {
    // The bones stay listed, as ShowPose needs them to put each one back at rest.
    _tracks.clear();
    ShowPose();
}

void Skeleton::Update() {
    if (_tracks.empty()) return;

    for (auto& [number, track] : _tracks) {
        const float duration = track.clip->duration;
        track.time += Time::Delta();
        // In a clip of 2 seconds, a time of 2.3 becomes 0.3 when it loops and 2 when it does not.
        // A loop without a length takes the second way, since fmod by zero gives no number.
        track.time = track.loop && duration > 0 ? std::fmod(track.time, duration) : std::min(track.time, duration);
    }
    ShowPose();
}

const SkeletonClip& Skeleton::FindClip(std::string_view name) const {
    for (const SkeletonClip& clip : clipSet->clips) {
        if (clip.name == name) return clip;
    }
    throw KeyNotFoundError(fmt::format("{} has no clip \"{}\"", Description(), name));
}

void Skeleton::AddBone(const std::string& path) {
    // The rest pose is read just once, before any clip has moved the bone. Read again in
    // mid-motion, it would add the offsets on top of themselves.
    if (_bones.contains(path)) return;

    const Ref<SceneObject> object = Object().Find(path);
    if (!object) throw KeyNotFoundError(fmt::format("{} has no bone \"{}\"", Description(), path));

    Transform& transform = object->GetTransform();
    const Pose rest{transform.LocalPosition(), transform.LocalEulerAngles(), transform.LocalScale()};
    _bones[path] = {transform, rest, rest};
}

void Skeleton::ShowPose() {
    for (auto& [path, bone] : _bones) bone.pose = bone.rest;

    // The map runs from the lowest track number to the highest, so the higher track writes last.
    for (const auto& [number, track] : _tracks) {
        for (const BoneCurve& curve : track.clip->curves) {
            // SetClip has already added this bone; for an unknown path, operator[] would make one
            // without a transform.
            _bones[curve.bone].Set(curve.property, curve.curve.Evaluate(track.time));
        }
    }

    for (const auto& [path, bone] : _bones) {
        bone.transform->SetLocalPosition(bone.pose.position);
        bone.transform->SetLocalEulerAngles(bone.pose.angles);
        bone.transform->SetLocalScale(bone.pose.scale);
    }
}

}  // namespace hearthline
