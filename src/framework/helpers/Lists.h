#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace hearthline {

struct Product;

namespace QuorlExtensions {

/// The element at the index, or the last one when the list is too short.
template <class T>
T GetInRange(const std::vector<T>& list, int index) {
    return At(list, std::min(index, SizeOf(list) - 1));
}

bool Contains(const std::vector<int>& arr, int value);

/// Adds each product's amount to those of its kind and index in `list`, or appends it when there is none.
void Merge(std::vector<Product>& list, const std::vector<Product>& otherList);

void LogEmptyEntry(std::string_view typeName, int position, std::string_view listName, Ref<Entity> focus);

/// Whether a list of references or assets has an empty entry. Each one is logged, against `focus` if that is given.
template <template <class> class Handle, class T>
bool AnyNull(const std::vector<Handle<T>>& list, std::string_view listName, Ref<Entity> focus = nullptr) {
    bool hasEmptyEntry = false;
    for (int i = 0; i < SizeOf(list); ++i) {
        if (list[i]) continue;
        LogEmptyEntry(ClassName<T>(), i, listName, focus);
        hasEmptyEntry = true;
    }
    return hasEmptyEntry;
}

}  // namespace QuorlExtensions

}  // namespace hearthline
