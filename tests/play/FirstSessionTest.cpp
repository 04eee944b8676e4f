/*
 * Plays a recorded first session and measures how much sound is decoded in each frame. The fixture
 * wraps the session's frame function, takes the decoder's running total before and after, and
 * notes the frame that builds the first level. The test then compares the single frames and the
 * sum before that level with fixed bounds.
 */
#include "game/flow/GameRoot.h"
#include "platform/audio/AudioClip.h"
#include "support/PlayTest.h"

#include <fstream>
#include <sstream>

namespace hearthline {
namespace {

/// A new player's first session, with what each frame decoded of the sound effects.
class FirstSessionTest : public PlayTest {
protected:
    FirstSessionTest() {
        session.runFrame = [this](const std::function<void()>& frame) {
            // Read before the frame runs, so that the frame in which the level appears can be told
            // from those after it.
            const bool isBuilt = GameRoot::Instance && GameRoot::Instance->BuiltLevel() >= 0;
            const std::int64_t before = AudioClip::FramesDecoded();
            frame();
            decoded.push_back(AudioClip::FramesDecoded() - before);
            if (!isBuilt && GameRoot::Instance && GameRoot::Instance->BuiltLevel() >= 0)
                firstLevelFrame = SizeOf(decoded) - 1;
        };
    }

    void PlayFirstSession() {
        std::ifstream file(HEARTHLINE_FIRST_SESSION);
        // A failure here leaves only this method. The index then keeps its -1, which stops the
        // test at its own first check.
        ASSERT_TRUE(file) << HEARTHLINE_FIRST_SESSION;
        std::ostringstream script;
        script << file.rdbuf();
        Play(script.str());
    }

    /// Frames of sound, frame by frame.
    std::vector<std::int64_t> decoded;
    int firstLevelFrame = -1;
};

TEST_F(FirstSessionTest, TheEffectsAreDecodedAStepAFrameBeforeTheFirstLevelAndNoneAsItIsBuilt) {
    PlayFirstSession();
    ASSERT_GT(firstLevelFrame, 0);

    std::int64_t beforeFirstLevel = 0;
    for (int frame = 0; frame < SizeOf(decoded); ++frame) {
        // Holds for the frames after the first level too, not just for those before it.
        EXPECT_LE(decoded[frame], static_cast<std::int64_t>(AudioClip::kStepFrames)) << "frame " << frame;
        if (frame < firstLevelFrame) beforeFirstLevel += decoded[frame];
    }
    EXPECT_EQ(decoded[firstLevelFrame], 0);
    // All nine effects, which last about eleven seconds together.
    EXPECT_GT(beforeFirstLevel, 10 * kSampleRate);
}

}  // namespace
}  // namespace hearthline
