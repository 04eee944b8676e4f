#pragma once

#include "platform/core/Errors.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

#include <string>
#include <type_traits>
#include <vector>

namespace hearthline::QuorlExtensions {

/// Puts it at its parent's origin at full scale; the rotation stays.
void Reset(Transform& tf);

/// From the last to the first: now, or at the end of the frame.
void DestroyAllChildren(const Transform& transform, bool immediately = false);
void DestroyAllChildrenExcept(const Transform& transform, Ref<Transform> except, bool immediately = false);

/// These count the children whose own switch is on.
int ChildCountActive(const Transform& t);
Ref<Transform> GetActiveChild(const Transform& t, int i);

/// Moves every child into a new child that fills the rectangle, and gives that one.
RectTransform& AllChildrenToContainer(RectTransform& rectTransform, std::string containerName);

/// The `T` of each direct child that has one. With `ifActive` there are none while `transform`'s
/// own object is inactive; the children's switches never matter.
template <class T>
std::vector<Ref<T>> GetComponentsInFirstBornChildren(const Transform& transform, bool ifActive = false) {
    std::vector<Ref<T>> found;
    if (ifActive && !transform.Object().IsActive()) return found;

    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (const Ref<T> component = transform.Child(i).GetComponent<T>()) found.push_back(component);
    }
    return found;
}

/// Switches an object, or a component's object; an empty reference is skipped.
template <class T>
void SetActive(const Ref<T>& element, bool value) {
    if (!element) return;
    if constexpr (std::is_same_v<T, SceneObject>) {
        element->SetActive(value);
    } else {
        element->Object().SetActive(value);
    }
}

template <class T>
void SetActive(const std::vector<Ref<T>>& list, bool value) {
    for (int i = 0; i < SizeOf(list); ++i) SetActive(list[i], value);
}

template <class T>
void SetActiveAll(const std::vector<Ref<T>>& list, bool value) {
    SetActive(list, value);
}

/// Activates one element and deactivates all the others.
template <class T>
void SetActiveIndex(const std::vector<Ref<T>>& arrs, int index) {
    for (int i = 0; i < SizeOf(arrs); ++i) SetActive(arrs[i], i == index);
}

template <class T>
std::vector<Ref<T>> FindInActiveScene(Inactive inactive) {
    std::vector<Ref<T>> found;
    if (!Scenes::IsLoaded(Scenes::ActiveScene())) return found;

    for (const Ref<SceneObject>& root : Scenes::Roots(Scenes::ActiveScene())) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
    }
    return found;
}

/// Every `T` of the active scene.
template <class T>
std::vector<Ref<T>> FindObjectsOfTypeAll() {
    return FindInActiveScene<T>(Inactive::Include);
}

/// Every `T` on an active object of the active scene.
template <class T>
std::vector<Ref<T>> FindObjectsOfTypeAll2() {
    return FindInActiveScene<T>(Inactive::Skip);
}

}  // namespace hearthline::QuorlExtensions
