#pragma once

#include "framework/pools/BasePoolItem.h"

namespace hearthline {

class Image;
class RichText;

/// A pooled label with a picture, for its renter to fill.
class UiView : public BasePoolItem {
public:
    Ref<RichText> Text;
    Ref<Image> Img;

    DESCRIBE(UiView, BasePoolItem, Text, Img)
};

}  // namespace hearthline
