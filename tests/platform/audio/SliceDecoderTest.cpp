/*
 * Decodes sounds slice by slice and compares the result with a decoding in one go, then does the
 * same to sounds whose stated length is false. Such sounds are made from a good file by rewriting
 * its last page, with a checksum that fits, so that the decoder meets a valid page with a wrong
 * length and not merely a broken one. A length too great for a clip must be refused when the clip
 * is loaded.
 */
#include "platform/audio/SliceDecoder.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundFormat.h"
#include "platform/core/Errors.h"
#include "platform/scene/Resources.h"
#include "support/RuntimeTest.h"

#include <cstdint>

namespace hearthline {
namespace {

class SliceDecoderTest : public RuntimeTest {
protected:
    static std::string SoundFile(const std::string& name) {
        return *Host::Current().ReadAsset("Sounds/" + name + ".ogg");
    }

    /// The same sound, with another length in frames written into its last page, as damage can leave it.
    static std::string WithLength(std::string ogg, std::uint64_t frames) {
        // An Ogg page starts with 27 fixed bytes, the last of which counts the segments. A table
        // with one length byte for each segment follows, and then the body, whose size is the sum
        // of that table.
        constexpr std::size_t kHeaderBytes = 27;
        constexpr std::size_t kGranule = 6;
        constexpr std::size_t kChecksum = 22;

        std::size_t last = 0;
        // Steps from page to page until the file ends, which leaves the start of the last page in
        // last. The file must consist of whole pages.
        for (std::size_t page = 0; page < ogg.size();) {
            last = page;
            const auto segments = static_cast<unsigned char>(ogg[page + kHeaderBytes - 1]);
            std::size_t body = 0;
            for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(ogg[page + kHeaderBytes + i]);
            page += kHeaderBytes + segments + body;
        }
        // The lowest byte goes first: 0xfffffffe is written as fe ff ff ff 00 00 00 00.
        for (std::size_t i = 0; i < 8; ++i) ogg[last + kGranule + i] = static_cast<char>(frames >> (8 * i));
        // The checksum covers its own field as zeros, so the old value has to go before the sum is
        // made.
        for (std::size_t i = 0; i < 4; ++i) ogg[last + kChecksum + i] = 0;

        std::uint32_t checksum = 0;
        for (std::size_t i = last; i < ogg.size(); ++i) {
            checksum ^= std::uint32_t{static_cast<unsigned char>(ogg[i])} << 24;
            for (int bit = 0; bit < 8; ++bit) checksum = (checksum << 1) ^ ((checksum >> 31) != 0 ? 0x04c11db7 : 0);
        }
        for (std::size_t i = 0; i < 4; ++i) ogg[last + kChecksum + i] = static_cast<char>(checksum >> (8 * i));
        return ogg;
    }
};

TEST_F(SliceDecoderTest, SlicesJoinIntoTheWholeSound) {
    const auto sound = std::make_shared<const std::string>(SoundFile("GamePlay"));
    OggStream whole(sound);
    std::vector<float> expected(whole.Frames() * kSoundChannels);
    expected.resize(whole.Read(expected));

    // The small size makes many joins in odd places, and the other is the decoder's own.
    for (const std::size_t sliceFrames : {std::size_t{1000}, SliceDecoder::kSliceFrames}) {
        SliceDecoder decoder(sound);
        std::vector<float> joined;
        while (!decoder.IsDone()) {
            const std::span<const float> slice = decoder.Next(sliceFrames);
            ASSERT_LE(slice.size(), sliceFrames * kSoundChannels);
            joined.insert(joined.end(), slice.begin(), slice.end());
        }
        EXPECT_EQ(decoder.Position(), decoder.Frames());
        EXPECT_TRUE(joined == expected) << sliceFrames << " frames a slice give " << joined.size() << " samples of "
                                        << expected.size();
    }
}

TEST_F(SliceDecoderTest, ASoundThatHoldsLessThanItsLengthEndsWhereItsSoundDoes) {
    const std::string file = SoundFile("ButtonClick");
    const std::size_t held = OggStream(std::make_shared<const std::string>(file)).Frames();
    SliceDecoder decoder(std::make_shared<const std::string>(WithLength(file, held + kSampleRate)));
    ASSERT_EQ(decoder.Frames(), held + kSampleRate);

    constexpr std::size_t kSliceFrames = 1000;
    // Enough slices for the whole stated length, rounded up: 2,500 frames would allow 3. The bound
    // keeps a decoder that never finishes from hanging the test.
    const std::size_t mostSlices = decoder.Frames() / kSliceFrames + 1;
    for (std::size_t slice = 0; slice < mostSlices && !decoder.IsDone(); ++slice) decoder.Next(kSliceFrames);
    EXPECT_TRUE(decoder.IsDone());
    // Without the true length to trim it, the last page gives its whole block.
    EXPECT_GE(decoder.Position(), held);
    // The decoder is done although its position falls short of the stated length, so IsDone cannot
    // rest on comparing the two.
    EXPECT_LT(decoder.Position(), decoder.Frames());
    EXPECT_TRUE(decoder.Next(kSliceFrames).empty());
}

TEST_F(SliceDecoderTest, ASoundThatClaimsToLastHoursIsRefusedNamingItsFile) {
    // The file itself stays small; only its stated length, some 4.29 billion frames, is too great.
    host.assets["Sounds/Endless.ogg"] = WithLength(SoundFile("ButtonClick"), 0xfffffffe);
    EXPECT_THAT([] { Resources::Load<AudioClip>("Sounds/Endless"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Sounds/Endless.ogg: a sound may last at most")));
}

}  // namespace
}  // namespace hearthline
