#include "platform/audio/AudioClip.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

/// Assets whose files come while the game runs, as what the first frames do not show does in the browser.
class ArrivingAssetTest : public RuntimeTest {
protected:
    /// Puts the file in place and says that it has come.
    void Arrive(const std::string& path, const std::string& file, std::optional<std::string> bytes) {
        // The bytes go in before the path stops counting as arriving. Without bytes the path is
        // taken off alone, which stands for a file that failed to come.
        if (bytes) host.assets[file] = std::move(*bytes);
        host.arrivingAssets.erase(path);
    }

    static std::string RedCornerPng() {
        Texture picture(3, 2);
        // The last pixel of an uneven picture, so that swapped sides or rows would show.
        picture.SetPixel(2, 1, kRed);
        return picture.EncodePng();
    }
};

TEST_F(ArrivingAssetTest, APictureOnItsWayIsClearUntilItComesAndThenEverythingThatHoldsItShowsIt) {
    host.arrivingAssets.insert("Textures/Late");
    const Asset<Texture> texture = Resources::Load<Texture>("Textures/Late");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel(0, 0), kClear);
    EXPECT_FALSE(Resources::Load<Texture>("Textures/Nowhere")) << "only a file on its way has a stand-in";

    RunFrames(2);
    EXPECT_EQ(texture->Width(), 1);
    const int uploaded = *texture->GetRevision().Number();
    Arrive("Textures/Late", "Textures/Late.png", RedCornerPng());
    RunFrames(1);

    // The same asset as before, now with the file's size and pixels.
    EXPECT_EQ(Resources::Load<Texture>("Textures/Late"), texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->GetPixel(2, 1), kRed);
    EXPECT_GT(*texture->GetRevision().Number(), uploaded) << "the drawing would go on showing the stand-in";
}

TEST_F(ArrivingAssetTest, MusicOnItsWayIsSilentUntilItComes) {
    host.arrivingAssets.insert("Sounds/Late");
    const Asset<AudioClip> clip = Resources::Load<AudioClip>("Sounds/Late");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsArriving());
    EXPECT_EQ(clip->seconds, 0);

    // A real recording under another name. It is longer than kLongestDecodedSeconds, and the clip
    // must keep the name it was asked for by.
    Arrive("Sounds/Late", "Sounds/Late.ogg", host.ReadAsset("Sounds/GamePlay.ogg"));
    RunFrames(1);
    EXPECT_FALSE(clip->IsArriving());
    EXPECT_GT(clip->seconds, AudioClip::kLongestDecodedSeconds);
    EXPECT_EQ(clip->name, "Sounds/Late");
}

TEST_F(ArrivingAssetTest, AFileThatFailsToComeLeavesItsStandInAndTheGameGoesOn) {
    struct Case {
        std::string path;
        std::optional<std::string> bytes;
        std::string logged;
    };
    const Case cases[] = {
        {"Textures/Never", std::nullopt, "Textures/Never did not arrive"},
        {"Textures/Damaged", std::string("\x89PNG damaged"), "Textures/Damaged.png"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.path);
        // Only the damaged file raises an exception, in decoding. The one that never came is just
        // logged.
        if (failure.bytes) ++expectedExceptions;
        host.arrivingAssets.insert(failure.path);
        const Asset<Texture> texture = Resources::Load<Texture>(failure.path);

        Arrive(failure.path, failure.path + ".png", failure.bytes);
        // The second frame shows that a failure is logged once and not again in each frame.
        RunFrames(2);
        EXPECT_EQ(texture->Width(), 1);
        EXPECT_EQ(Logged(failure.logged), 1);
    }
}

}  // namespace
}  // namespace hearthline
