/*
 * Keeps each object's local position, rotation and scale, and derives the world matrices from them
 * on demand. Setters store a value and call Invalidate; the next read recomputes, parents first,
 * and caches the result. RectTransform stores its position as an offset from a point between its
 * anchors and takes its size from the parent's rectangle, so a change above it reaches it through
 * the same marking.
 */
#include "platform/scene/Transform.h"

namespace hearthline {
namespace {

/// Divides by a scale, giving `otherwise` on an axis that is scaled to nothing.
Vec3 Unscaled(Vec3 vector, Vec3 scale, Vec3 otherwise) {
    // With vector (4, 5, 6), scale (2, 0, 1) and otherwise (1, 1, 1) the result is (2, 1, 6).
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? otherwise[axis] : vector[axis] / scale[axis];
    return vector;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (_localPosition == position) return;
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentOrNull();
    // SetLocalPosition is virtual, so a rectangle also takes its anchor point off here.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentOrNull();
    const Quat unit = glm::normalize(rotation);
    // The conjugate undoes the parent's rotation, which holds for unit quaternions only.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * unit : unit);
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->WorldScale() * _localScale : _localScale;
}

void Transform::SetWorldPlacement(const Placement& placement) {
    const Transform* parent = ParentOrNull();
    SetPosition(placement.position);
    SetRotation(placement.rotation);
    // A world scale of 6 under a parent scaled by 2 gives a local 3. Where the parent is scaled to
    // 0 no local value can reach the target, so the present one stays.
    SetLocalScale(parent ? Unscaled(placement.scale, parent->WorldScale(), _localScale) : placement.scale);
}

void Transform::RecomputeInverse() const {
    // Must clear the stale mark before the inverse is cached: Invalidate stops at a stale
    // transform, so fresh inverses below one would miss the next change.
    if (_stale) Recompute();
    const Transform* parent = ParentOrNull();

    // Undoes the position, then the rotation, then the scale; an axis scaled to nothing maps to 0.
    const Mat4 rotation = glm::mat4_cast(glm::conjugate(_localRotation));
    const Vec3 unscale = Unscaled(Vec3(1), _localScale, Vec3());
    const Mat4 local = glm::scale(Mat4(1), unscale) * rotation * glm::translate(Mat4(1), -LocalPosition());
    _worldToLocal = parent ? local * parent->WorldToLocal() : local;
    _inverseStale = false;
}

Transform* Transform::ParentOrNull() const {
    const SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Ref<Transform> Transform::Parent() const {
    return ParentOrNull();
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Object().SetParent(parent ? &parent->Object() : nullptr, keep);
}

void Transform::Invalidate() {
    _inverseStale = true;
    // Whatever lies below a stale transform is stale already.
    if (std::exchange(_stale, true)) return;
    for (int i = 0; i < ChildCount(); ++i) Child(i).Invalidate();
}

// Builds the matrix as position times rotation times scale: the first three columns are the
// rotated axes, each stretched by its scale, and the last is the position. Asking for the parent's
// matrix first brings everything above up to date. The version rises once per recompute, so
// several changes between two reads count as one.
void Transform::Recompute() const {
    const Transform* parent = ParentOrNull();
    const Mat4* parentToWorld = parent ? &parent->LocalToWorld() : nullptr;
    OnRecompute();

    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(LocalPosition(), 1));
    _localToWorld = parentToWorld ? *parentToWorld * local : local;
    _stale = false;
    ++_version;
}

// Does not call Invalidate, so the copied values show only if this transform is still stale, as a
// new one is.
void Transform::CopyPlacement(const Transform& source) {
    _localPosition = source._localPosition;
    _localRotation = source._localRotation;
    _localScale = source._localScale;
}

Vec3 RectTransform::LocalPosition() const {
    return _localPosition + Vec3(AnchorPoint(), 0);
}

void RectTransform::SetLocalPosition(Vec3 position) {
    Transform::SetLocalPosition(position - Vec3(AnchorPoint(), 0));
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Calls the base setter directly, because the value is already an offset from the anchors and
    // must not have the anchor point taken off again.
    Transform::SetLocalPosition(Vec3(position, _localPosition.z));
}

Vec2 RectTransform::Size() const {
    if (_stale) Recompute();
    return _size;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // A size of 100 by 40 with the pivot at 0.5 starts at (-50, -20).
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::FillParent() {
    SetAnchorMin(Vec2(0));
    SetAnchorMax(Vec2(1));
    SetAnchoredPosition(Vec2(0));
    SetSizeDelta(Vec2(0));
}

void RectTransform::CopyPlacement(const Transform& source) {
    Transform::CopyPlacement(source);
    // The source must be a RectTransform too; the cast does not check it.
    const auto& rect = static_cast<const RectTransform&>(source);
    _anchorMin = rect._anchorMin;
    _anchorMax = rect._anchorMax;
    _pivot = rect._pivot;
    _sizeDelta = rect._sizeDelta;
}

void RectTransform::OnRecompute() const {
    // A parent 800 wide, anchors at 0.25 and 0.75 and a delta of -20 give a width of 380.
    _size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) Invalidate();
}

Rect RectTransform::ParentRect() const {
    Transform* parent = ParentOrNull();
    return parent && parent->AsRect() ? parent->AsRect()->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the place between the anchors: for a parent from -400 to 400, anchors at
    // 0.25 and 0.75 and a pivot of 0 give -200.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

}  // namespace hearthline
