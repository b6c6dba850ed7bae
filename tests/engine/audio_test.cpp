/*
 * Checks how sources sound by mixing clips of constant level, so that one sample tells which clips
 * play and at what gain. AddSource launches the scene with a new source, each Hear moves the mixer
 * on by one block of 1000 samples, and the tests change the source, the mixer or the listener
 * between those calls.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

/// Long enough for any change of gain to settle.
constexpr std::size_t kBlock = 1000;

/// A clip that holds one level, so that what comes out of the mixer is easy to read.
SharedClip Level(float level, std::size_t length = 10 * kBlock) {
    return std::make_shared<AudioClip>("level", [=] { return std::vector<float>(length, level); });
}

class AudioTest : public EngineFixture {
protected:
    AudioTest() { mixer.ConnectOutput(); }

    AudioSource& AddSource(AudioSource::Setup setup = {}) {
        AudioSource& source = scene.Create("Source").Add<AudioSource>(std::move(setup));
        scene.Launch(services);
        return source;
    }

    /// Mixes one more block and gives its last sample.
    float Hear() {
        mixer.Mix(block);
        // The last sample is read because a change of gain is spread over the block: it has
        // settled by then, whereas block.front() still shows the old level.
        return block.back();
    }

    AudioMixer& mixer = services.Resolve<AudioMixer>();
    std::vector<float> block = std::vector<float>(kBlock);
};

TEST_F(AudioTest, OneShotsOverlapAtTheirVolumesAndAPileOfThemDoesNotClip) {
    AudioSource& source = AddSource({.volume = 0.5f});
    source.PlayOneShot(Level(0.4f, kBlock), 1);
    source.PlayOneShot(Level(0.4f, 2 * kBlock), 0.5f);
    source.PlayOneShot(nullptr);
    // 0.5 * (0.4 * 1 + 0.4 * 0.5) = 0.3; a block later just the second clip is left with 0.1, and
    // the null clip adds nothing.
    EXPECT_FLOAT_EQ(Hear(), 0.3f);
    EXPECT_FLOAT_EQ(Hear(), 0.1f);
    EXPECT_EQ(Hear(), 0);

    for (int i = 0; i < 100; ++i) source.PlayOneShot(Level(1));
    EXPECT_THAT(Hear(), testing::AllOf(testing::Gt(0.9f), testing::Le(1.0f)));
}

TEST_F(AudioTest, PitchIsTheSpeedOfPlayback) {
    AudioSource& source = AddSource();
    source.SetPitch(2);
    source.PlayOneShot(Level(0.5f, 2 * kBlock));
    EXPECT_EQ(Hear(), 0.5f);
    EXPECT_EQ(Hear(), 0);
}

TEST_F(AudioTest, ALoopGoesOnUntilItIsMutedOrItsObjectIsOffAndNeverClicks) {
    AudioSource& source = AddSource({.clip = Level(0.5f, 300), .loop = true, .playOnEnable = true});
    // The clip is 300 samples long, so the last sample of this block comes after three passes over
    // the seam.
    EXPECT_EQ(Hear(), 0.5f);
    source.Play();
    EXPECT_EQ(Hear(), 0.5f) << "playing again replaces the loop";

    source.SetMuted(true);
    EXPECT_EQ(Hear(), 0);
    EXPECT_NEAR(block.front(), 0.5f, 0.01f);
    source.SetMuted(false);
    EXPECT_EQ(Hear(), 0.5f);

    source.Object().SetActive(false);
    EXPECT_EQ(Hear(), 0);
    source.Object().SetActive(true);
    EXPECT_EQ(Hear(), 0.5f);
    scene.DestroyImmediate(source.Object());
    EXPECT_EQ(Hear(), 0);
}

TEST_F(AudioTest, PauseHoldsWhatIsPlayingAndDropsNewOneShots) {
    AudioSource& source = AddSource();
    source.PlayOneShot(Level(0.25f, 2 * kBlock));
    mixer.SetPaused(true);
    source.PlayOneShot(Level(0.125f));
    // Five blocks outlast the two-block clip, so it can sound afterwards only if the pause held
    // its position. Hearing 0.375 then would mean that the second one-shot was kept.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Hear(), 0);

    mixer.SetPaused(false);
    EXPECT_EQ(Hear(), 0.25f);
}

TEST_F(AudioTest, APlacedSourceFadesOutOverItsRange) {
    AddSource({.clip = Level(0.5f), .loop = true, .playOnEnable = true, .range = 40});
    // Half the range leaves a quarter of the level, 0.5 * 0.25 = 0.125, so the fall is not linear.
    for (const auto& [distance, level] : {std::pair{0.0f, 0.5f}, {20.0f, 0.125f}, {40.0f, 0.0f}}) {
        mixer.HearFrom(kRight * distance);
        EXPECT_FLOAT_EQ(Hear(), level) << distance;
    }
}

}  // namespace
}  // namespace Engine
