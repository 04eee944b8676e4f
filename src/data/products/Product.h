#pragma once

#include "data/shop/StoreProductKey.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflect/Describe.h"
#include "platform/reflect/Enum.h"

#include <string>
#include <vector>

namespace hearthline {

/// The kinds of product.
ENUM(Quantity, IapBuying = -3, Condition = -2, Action = -1, None = 0, Gold, Gem, Energy, Spin, SpaceBox, GalaxyBox,
     FragmentPlane, FragmentSupport, FragmentSpecialSupport, FragmentSpecialPlane, Medal, Skill, GoldBox);

ENUM(ProductAction, Undefined = -100, Subscription = 0, AddUndo = 100, AddMoreTube, AddHint, FrezeeAll, SpeedUp);
ENUM(ProductCondition, Undefined = -100, FinishStage = 0);
ENUM(ProductRequiredAction, Undefined = -100, WatchAds = 0);

bool IsFragment(Quantity quantity);
/// Gold and gems.
bool IsMoney(Quantity quantity);

struct ClaimedProduct;
struct ProductWithParameter;

/// An amount of something: every grant, price and reward of the economy is one.
struct Product {
    Quantity quantity = Quantity::None;
    /// Which one of its kind; a negative index is drawn at random when the product is claimed.
    int index = 0;
    int amount = 1;
    /// The action, condition or store key, for the kinds that have one.
    int enumInt = 0;

    Product() = default;
    Product(Quantity kind, int count, int kindIndex = 0, int detail = 0);
    explicit Product(ProductAction action, int kindIndex = 0, int count = 1);
    explicit Product(hearthline::StoreProductKey key);
    Product(ProductCondition condition, int difficulty, int stage);

    /// Each of these three is `Undefined` for a product of another kind.
    ProductAction Action() const;
    ProductCondition Condition() const;
    hearthline::StoreProductKey StoreProductKey() const;

    /// The name that the player sees; empty for the kinds that show none.
    std::string GetName() const;
    /// The name in analytics events, such as "Gold_0".
    std::string GetEventName() const;

    Product Clone() const { return *this; }
    Product CloneAmount(int newAmount) const;
    Product Multiple(int multiple) const;
    /// The product whose claim takes this one back.
    Product ReverseQuantity() const { return Multiple(-1); }
    ClaimedProduct CloneAsClaimed() const;
    ProductWithParameter ToProductWithParameter() const;
    /// A copy with a random index resolved.
    ClaimedProduct ConvertRandom() const;

    /// Multiplies a reward that the player already has, and with `claim` grants the difference.
    void MultipleReward(int multiple, bool claim);

    bool operator==(const Product&) const = default;

    DESCRIBE_RECORD(Product, quantity, index, amount, enumInt)
};

/// A product as it was granted.
struct ClaimedProduct : Product {
    using Product::Product;
};

/// An entry of a random pool.
struct ProductWithParameter : Product {
    /// The entry's weight.
    int parameter = 0;
    int parameter2 = 0;

    ProductWithParameter() = default;
    ProductWithParameter(Quantity kind, int count, int kindIndex, int param1, int param2 = 0, int detail = 0);

    DESCRIBE(ProductWithParameter, Product, parameter, parameter2)
};

/// A weighted pool.
struct ProductGroup {
    std::vector<ProductWithParameter> products;

    DESCRIBE_RECORD(ProductGroup, products)
};

/// A list of products that can itself be an entry of a list.
struct ListProduct {
    std::vector<Product> products;

    DESCRIBE_RECORD(ListProduct, products)
};

using ProductReactiveProperty = ReactiveProperty<Product>;

/// A list of claimed or weighted products as plain ones.
template <class Derived>
std::vector<Product> AsProducts(const std::vector<Derived>& products) {
    return std::vector<Product>(products.begin(), products.end());
}

}  // namespace hearthline
