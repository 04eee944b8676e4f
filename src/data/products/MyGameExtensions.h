#pragma once

#include "data/products/Product.h"

#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

class RewardView;
template <class T>
class TemplateParent;

/// Helpers over lists of products.
namespace MyGameExtensions {

/// The kind number, amount and index of each product, all joined by commas.
std::string ListProductToString(const std::vector<Product>& list);
/// Ignores an incomplete last group; throws `FormatError` for a piece that is not an integer.
std::vector<Product> ListProductFromString(std::string_view text);

/// Shows one unclaimed reward cell for each product.
void SetRewardView(TemplateParent<RewardView>& parent, const std::vector<Product>& products);

}  // namespace MyGameExtensions
}  // namespace hearthline
