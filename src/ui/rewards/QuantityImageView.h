#pragma once

#include "data/products/Product.h"
#include "framework/views/FrameworkView.h"

namespace hearthline {

class Image;
class RichText;

/// The picture of one kind of goods, with its chance where it is one of several.
class QuantityImageView : public FrameworkView {
public:
    Ref<Image> Img;
    Ref<RichText> Text;

    void SetData(Quantity quantity, int index);
    void SetData(Quantity quantity, int index, float percent);

    DESCRIBE(QuantityImageView, FrameworkView, Img, Text)
};

}  // namespace hearthline
