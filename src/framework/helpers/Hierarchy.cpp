/*
 * Resets transforms and clears, counts, picks and regroups the direct children of a scene object.
 * The operations that destroy or move children work on a copy of the child list, because they
 * change the hierarchy while they loop.
 */
#include "framework/helpers/Hierarchy.h"

namespace hearthline::QuorlExtensions {

void Reset(Transform& tf) {
    tf.SetLocalPosition(Vec3(0));
    tf.SetLocalScale(Vec3(1));
}

void DestroyAllChildren(const Transform& transform, bool immediately) {
    DestroyAllChildrenExcept(transform, nullptr, immediately);
}

void DestroyAllChildrenExcept(const Transform& transform, Ref<Transform> except, bool immediately) {
    const std::vector<Ref<SceneObject>> children = transform.Object().Children();
    for (int i = SizeOf(children) - 1; i >= 0; --i) {
        const Ref<SceneObject>& child = children[i];
        // With `except` null, as `DestroyAllChildren` passes it, the comparison never matches and
        // every child goes.
        if (!child || except == &child->GetTransform()) continue;
        if (immediately) {
            child->Destroy();
        } else {
            child->DestroyAtEndOfFrame();
        }
    }
}

int ChildCountActive(const Transform& t) {
    int count = 0;
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (t.Object().Child(i).IsActive()) ++count;
    }
    return count;
}

Ref<Transform> GetActiveChild(const Transform& t, int i) {
    for (int place = 0; place < t.ChildCount(); ++place) {
        // `i` counts down only at active children, since the left test short-circuits. With
        // children off, on, on and `i` 1, the second child lowers it to 0 and the third is
        // returned. A negative index finds nothing.
        if (t.Object().Child(place).IsActive() && i-- == 0) return t.Child(place);
    }
    return nullptr;
}

RectTransform& AllChildrenToContainer(RectTransform& rectTransform, std::string containerName) {
    // The list is taken before the container exists, so the container is not among the children
    // moved into it.
    const std::vector<Ref<SceneObject>> children = rectTransform.Object().Children();
    SceneObject& container = SceneObject::Create(std::move(containerName), rectTransform, TransformKind::Rect);
    container.GetRectTransform()->FillParent();
    for (const Ref<SceneObject>& child : children) child->SetParent(&container);
    return *container.GetRectTransform();
}

}  // namespace hearthline::QuorlExtensions
