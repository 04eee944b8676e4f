/*
 * Compares pictures shrunk through the mips stored with them against the same pictures shrunk
 * through mips the driver makes. Each draw sets the screen size, lays out the canvas in a frame
 * and then renders, so one image serves for every size. The suite runs once for each picture named
 * at the end.
 */
#include "platform/canvas/graphics/RawImage.h"
#include "platform/host/desktop/GlWindow.h"
#include "platform/render/MipFile.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace hearthline {
namespace {

/// Shows a picture made at build time, the sprite sheet or one too large for it, over the whole screen, so that a
/// screen 2^n times smaller than the picture shows its mip n.
class StoredMipmapsTest : public RuntimeTest, public testing::WithParamInterface<const char*> {
protected:
    StoredMipmapsTest() {
        sheet = Resources::Load<Texture>(GetParam());
        // Half the picture is the largest size drawn, as the smallest shrink is 2.
        window.emplace("", IntVec2(sheet->Width(), sheet->Height()) / 2, GlWindow::Kind::Offscreen);
        image = &Build<RawImage>(R"({"rect": "fill", "components": {"Canvas": {}, "RawImage": {}}})");
        image->texture = sheet;
    }

    Texture Draw(const Asset<Texture>& texture, int shrink) {
        host.screenSize = {sheet->Width() / shrink, sheet->Height() / shrink};
        // With the reference equal to the screen, a canvas unit is one pixel and the image fills
        // the screen exactly.
        image->GetComponent<Canvas>()->referenceSize = Vec2(host.screenSize);
        image->texture = texture;
        // The frame lets the canvas take up the new size before the renderer reads it.
        RunFrames();
        renderer.Draw(host.screenSize.x, host.screenSize.y);
        return renderer.ReadPixels();
    }

    Asset<Texture> sheet;
    // Filled in the constructor's body, once the picture's size is known and after the renderer is
    // made. The renderer therefore has to be constructible without a context, yet it is still
    // destroyed before the window.
    std::optional<GlWindow> window;
    RawImage* image = nullptr;
    Renderer renderer;
};

/// The largest difference of a channel, and how many pixels differ at all.
std::pair<int, std::size_t> Compare(const Texture& picture, const Texture& other) {
    int most = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < picture.Pixels().size(); ++i) {
        const Pixel a = picture.Pixels()[i];
        const Pixel b = other.Pixels()[i];
        // Channels widen to int before the subtraction, so a negative difference is kept. Alpha is
        // not compared.
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        most = std::max(most, difference);
        differing += difference > 0 ? 1 : 0;
    }
    return {most, differing};
}

TEST_P(StoredMipmapsTest, ThePictureShrinksThroughItsStoredMipsAsThroughTheDriversOwn) {
    // The chain counts the full picture, which Mipmaps leaves out: 5 by 3 has a chain of 3 and two
    // mips, 2 by 1 and 1 by 1.
    ASSERT_EQ(sheet->Mipmaps().size(), MipFile::FullChain(sheet->Width(), sheet->Height()) - 1U);

    auto driversOwn = Asset<Texture>::Make(sheet->Width(), sheet->Height());
    // Copying the pixels alone leaves the stored mips behind, so the driver has to make its own.
    std::copy(sheet->Pixels().begin(), sheet->Pixels().end(), driversOwn->EditPixels().begin());
    driversOwn->SetOptions(sheet->Options());

    // From 8 down the sides are odd, and a mip blends unevenly.
    for (const int shrink : {2, 4, 8, 16, 32}) {
        const Texture picture = Draw(sheet, shrink);
        const auto [most, differing] = Compare(picture, Draw(driversOwn, shrink));
        EXPECT_LE(most, 1) << shrink;
        // One pixel in a thousand may differ, rounded down: 65 of 256 by 256.
        EXPECT_LE(differing, picture.Pixels().size() / 1000) << shrink;
    }
}

TEST_P(StoredMipmapsTest, ChangedPixelsAreShrunkByTheDriverAgain) {
    sheet->FillBlock(0, 0, sheet->Width(), sheet->Height(), {0, 0, 1, 1});

    // Stored mips would still show the old picture, so an edit must drop them.
    EXPECT_TRUE(sheet->Mipmaps().empty());
    EXPECT_EQ(Draw(sheet, 8).GetPixel(10, 10), (Color{0, 0, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Pictures, StoredMipmapsTest, testing::Values("Atlas/Sprites", "Textures/Promotion/HarborHop"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string path = info.param;
                             // Test names may not hold a slash, so Atlas/Sprites becomes Sprites.
                             // With no slash, npos + 1 wraps to 0 and the whole path is kept.
                             return path.substr(path.rfind('/') + 1);
                         });

}  // namespace
}  // namespace hearthline
