/*
 * Searches and merges lists and reports their empty entries. The logging function is the
 * non-template half of `AnyNull`, which calls it once for each empty entry.
 */
#include "framework/helpers/Lists.h"

#include "data/products/Product.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace hearthline::QuorlExtensions {

bool Contains(const std::vector<int>& arr, int value) {
    return std::find(arr.begin(), arr.end(), value) != arr.end();
}

void Merge(std::vector<Product>& list, const std::vector<Product>& otherList) {
    for (const Product& added : otherList) {
        bool isMerged = false;
        for (Product& product : list) {
            // Entries count as the same product only when both quantity and index agree. An entry
            // of amount 5 that meets a matching one of amount 3 becomes 8, and the sum saturates
            // instead of overflowing.
            if (product.quantity != added.quantity || product.index != added.index) continue;
            product.amount = SaturatingAdd(product.amount, added.amount);
            isMerged = true;
        }
        // Appending waits until the inner loop is over, because growing the vector would
        // invalidate its iterators. Later entries of `otherList` can then merge into the one just
        // appended.
        if (!isMerged) list.push_back(added);
    }
}

void LogEmptyEntry(std::string_view typeName, int position, std::string_view listName, Ref<Entity> focus) {
    const std::string entry = fmt::format("{} at position {} in list {}", typeName, position, listName);
    if (focus) {
        Log::ErrorAt(*focus, entry + " is NULL");
    } else {
        Log::Error(entry + "is NULL");
    }
}

}  // namespace hearthline::QuorlExtensions
