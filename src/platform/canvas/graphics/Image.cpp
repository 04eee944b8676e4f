/*
 * Paints a sprite or a plain colour, whole or filled in part. A fill from one side cuts the sprite
 * into nine slices, so that its border keeps its size, and crops the cuts to the filled part. A
 * partial radial fill instead goes round the centre in up to four quads and stretches the sprite
 * without regard to its border. Both work on the rectangle left after the aspect ratio has been
 * applied.
 */
#include "platform/canvas/graphics/Image.h"

#include "platform/canvas/drawing/Painter.h"

#include <array>

namespace hearthline {
namespace {

/// The four lines that cut one axis of a sliced image, in the rectangle and in the texture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> uv;

    /// Drops what lies outside a range of the axis.
    void Crop(float from, float to) {
        // The copy is needed because the texture places are interpolated between the uncropped
        // lines while these are being overwritten.
        const Cuts whole = *this;
        for (std::size_t i = 0; i < place.size(); ++i) {
            // Lines outside the range move onto its edge, so slices out there shrink to nothing.
            // Lines at 0, 10, 90 and 100 cropped to 0 to 50 become 0, 10, 50 and 50. The inner
            // maximum keeps the bounds in order, which clamp requires.
            place[i] = std::clamp(whole.place[i], from, std::max(from, to));
            if (place[i] != whole.place[i]) uv[i] = whole.UvAt(place[i]);
        }
    }

    float UvAt(float at) const {
        // Finds the section that holds the place; it stops at 2, so that the line after it still
        // exists.
        std::size_t i = 0;
        while (i + 2 < place.size() && at > place[i + 1]) ++i;
        return Lerp(uv[i], uv[i + 1], Progress(at - place[i], place[i + 1] - place[i]));
    }
};

Cuts CutAxis(const Sprite& sprite, const Rect& area, float borderScale, int axis) {
    const Sprite::Border& border = sprite.GetBorder();
    const float first = axis == 0 ? border.left : border.bottom;
    const float last = axis == 0 ? border.right : border.top;
    const float low = area.Min()[axis];
    const float high = area.Max()[axis];
    const float uvLow = sprite.Uv().Min()[axis];
    const float uvHigh = sprite.Uv().Max()[axis];
    // Converts border widths from sprite units to texture units. For a sprite 100 wide with
    // borders of 10 and a texture range from 0 to 1, the cuts are at 0, 0.1, 0.9 and 1.
    const float uvPerUnit = (uvHigh - uvLow) / sprite.Size()[axis];

    return {{low, low + first * borderScale, high - last * borderScale, high},
            {uvLow, uvLow + first * uvPerUnit, uvHigh - last * uvPerUnit, uvHigh}};
}

/// One scale for both axes, so that round corners stay round.
float ScaleThatFits(const Sprite::Border& border, Vec2 size, float wanted) {
    const Vec2 needed(border.left + border.right, border.bottom + border.top);
    for (const int axis : {0, 1}) {
        // Borders of 10 and 10 in a height of 10 lower a wanted scale of 1 to 0.5, so that they
        // just meet. An axis without borders sets no limit and must not be divided by.
        if (needed[axis] > 0) wanted = std::min(wanted, size[axis] / needed[axis]);
    }
    return wanted;
}

Rect FitInto(const Rect& area, Vec2 shape) {
    // The tighter axis decides: a shape of 200 by 100 in an area of 100 by 100 gets the scale 0.5
    // and becomes 100 by 50, centred.
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 corner = area.Center() - size / 2.0F;
    return {corner.x, corner.y, size.x, size.y};
}

/// Where a clock's hand in the middle of the unit square meets its edge.
Vec2 EdgeOfSquare(float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the larger part stretches the direction to the edge: 0 turns give the middle of
    // the top, an eighth the top right corner and a quarter the middle of the right side.
    return Vec2(0.5F) + direction * 0.5F / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetRectTransform()->SetSize(sprite->Size());
}

Vec2 Image::PreferredSize() {
    return sprite ? sprite->Size() : Vec2();
}

void Image::Paint(Painter& painter, const Rect& area) {
    // Written as a negation so that a fill that is not a number also paints nothing.
    if (!(fillAmount > 0) || area.width <= 0 || area.height <= 0) return;

    const Rect shown = sprite && preserveAspect ? FitInto(area, sprite->Size()) : area;
    // A full radial fill goes on to the slices, where the border keeps its size.
    if (fillMethod == FillMethod::Radial && fillAmount < 1) {
        PaintSector(painter, shown);
    } else if (sprite) {
        PaintSlices(painter, shown);
    } else {
        painter.Paint(FilledPart(shown), color);
    }
}

Rect Image::FilledPart(const Rect& area) const {
    const Vec2 size = area.Size() * Clamp01(fillAmount);
    switch (fillMethod) {
        case FillMethod::FromLeft: return {area.x, area.y, size.x, area.height};
        case FillMethod::FromRight: return {area.Max().x - size.x, area.y, size.x, area.height};
        case FillMethod::FromBottom: return {area.x, area.y, area.width, size.y};
        case FillMethod::FromTop: return {area.x, area.Max().y - size.y, area.width, size.y};
        default: return area;
    }
}

void Image::PaintSlices(Painter& painter, const Rect& area) const {
    const float scale = ScaleThatFits(sprite->GetBorder(), area.Size(), borderScale);
    const Rect filled = FilledPart(area);
    // The cuts are made for the whole area and cropped afterwards, so a partial fill uncovers the
    // sprite instead of squeezing it.
    Cuts x = CutAxis(*sprite, area, scale, 0);
    Cuts y = CutAxis(*sprite, area, scale, 1);
    x.Crop(filled.x, filled.Max().x);
    y.Crop(filled.y, filled.Max().y);

    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    };
    for (const int row : {0, 1, 2}) {
        for (const int column : {0, 1, 2}) {
            const Rect slice = cell(x.place, y.place, column, row);
            if (slice.width <= 0 || slice.height <= 0) continue;
            painter.Paint(slice, color, sprite->GetTexture().Get(), cell(x.uv, y.uv, column, row));
        }
    }
}

void Image::PaintSector(Painter& painter, const Rect& area) const {
    constexpr int kQuarters = 4;
    constexpr float kQuarter = 1.0F / kQuarters;
    const Rect uv = sprite ? sprite->Uv() : Rect();

    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        const float from = static_cast<float>(quarter) * kQuarter;
        if (from >= fillAmount) return;

        const auto edge = [&](float share) { return EdgeOfSquare(std::min(from + share * kQuarter, fillAmount)); };
        // Half a quarter further on lies a corner of the square, so one quad covers a quarter
        // exactly. The sweep is clockwise, so the edge points are listed from last to first to run
        // anticlockwise. At a fill of 0.3 the second quad's end and middle both stop at 0.3, which
        // leaves a triangle.
        Painter::Corners corners{Vec2(0.5F), edge(1), edge(0.5F), edge(0)};
        Painter::Corners uvs;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            uvs[i] = uv.Min() + corners[i] * uv.Size();
            corners[i] = area.Min() + corners[i] * area.Size();
        }
        painter.Paint(corners, color, sprite ? sprite->GetTexture().Get() : nullptr, uvs);
    }
}

}  // namespace hearthline
