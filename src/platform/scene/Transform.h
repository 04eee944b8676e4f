#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace hearthline {

/// Where an object stands, relative to its parent and in the world.
class Transform : public Component {
public:
    virtual Vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEulerAngles(_localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales down to this object.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const {
        if (_stale) Recompute();
        return _localToWorld;
    }
    /// A number that changes whenever the world placement, or a rectangle's size, may have.
    std::uint32_t Version() const {
        if (_stale) Recompute();
        return _version;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing comes back as 0.
    Vec3 InverseTransformPoint(Vec3 world) const {
        // The last row of an affine map is (0, 0, 0, 1), so it is left out.
        const Mat4& toLocal = WorldToLocal();
        return Vec3(toLocal[0]) * world.x + Vec3(toLocal[1]) * world.y + Vec3(toLocal[2]) * world.z + Vec3(toLocal[3]);
    }
    /// The inverse of `LocalToWorld`, kept until the placement changes, so that setting a world position does not
    /// walk the parents.
    const Mat4& WorldToLocal() const {
        if (_stale || _inverseStale) RecomputeInverse();
        return _worldToLocal;
    }

    /// Null unless it is a rectangle.
    virtual RectTransform* AsRect() { return nullptr; }

    Ref<Transform> Parent() const;
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    int ChildCount() const { return Object().ChildCount(); }
    Transform& Child(int index) const { return Object().Child(index).GetTransform(); }

protected:
    /// Marks this transform and those below it for recomputing.
    void Invalidate();

private:
    friend class SceneObject;

    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    Placement WorldPlacement() const { return {Position(), Rotation(), WorldScale()}; }
    void SetWorldPlacement(const Placement& placement);
    Transform* ParentOrNull() const;
    virtual void CopyPlacement(const Transform& source);
    virtual void OnRecompute() const {}
    void Recompute() const;
    void RecomputeInverse() const;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable Mat4 _worldToLocal{1};
    mutable std::uint32_t _version = 0;
    mutable bool _stale = true;
    mutable bool _inverseStale = true;

    friend class RectTransform;
    DESCRIBE(Transform, Component)
};

/// A transform with a rectangle that hangs on its parent's rectangle. The anchors are fractions of
/// the parent (y up); the size is what they span plus the size delta; the pivot is the local origin.
class RectTransform final : public Transform {
public:
    RectTransform* AsRect() override { return this; }
    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return _localPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(_sizeDelta, size); }
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }

    Vec2 Size() const;
    /// Sets the size delta that gives this size between the present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }
    /// The rectangle around the pivot, in local space.
    Rect LocalRect() const;
    /// Makes it cover its parent exactly.
    void FillParent();

private:
    void CopyPlacement(const Transform& source) override;
    void OnRecompute() const override;
    void Change(Vec2& field, Vec2 value);
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _sizeDelta{100};
    mutable Vec2 _size;

    DESCRIBE(RectTransform, Transform)
};

}  // namespace hearthline
