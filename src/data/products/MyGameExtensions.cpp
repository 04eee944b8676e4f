/*
 * Turns products into a flat list of integers and back, three numbers for each, and fills a parent
 * with reward cells.
 */
#include "data/products/MyGameExtensions.h"

#include "framework/helpers/Numbers.h"
#include "framework/pools/TemplateParent.h"
#include "ui/rewards/RewardView.h"

namespace hearthline::MyGameExtensions {

namespace {

constexpr std::size_t kNumbersInProduct = 3;

}  // namespace

std::string ListProductToString(const std::vector<Product>& list) {
    std::vector<int> numbers;
    for (const Product& product : list) {
        // ListProductFromString relies on this order. enumInt is not written, so it comes back as
        // 0; 100 gold at index 0 becomes 1, 100, 0.
        numbers.insert(numbers.end(), {QuorlExtensions::AsInt(product.quantity), product.amount, product.index});
    }
    return QuorlExtensions::ToString(numbers);
}

std::vector<Product> ListProductFromString(std::string_view text) {
    const std::vector<int> numbers = QuorlExtensions::ListIntFromString(text);
    std::vector<Product> products;
    // The bound admits complete groups only: 7 numbers give two products, and the seventh is
    // passed over.
    for (std::size_t i = 0; i + kNumbersInProduct <= numbers.size(); i += kNumbersInProduct) {
        products.emplace_back(static_cast<Quantity>(numbers[i]), numbers[i + 1], numbers[i + 2]);
    }
    return products;
}

void SetRewardView(TemplateParent<RewardView>& parent, const std::vector<Product>& products) {
    parent.Populate(products, [](RewardView& view, int, const Product& product) { view.SetData(product, false); });
}

}  // namespace hearthline::MyGameExtensions
