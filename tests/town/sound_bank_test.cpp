/*
 * Checks the clips of a bank built from the default assets, and the error that a faulty recipe
 * brings. The fixture builds a new bank for each test, and the first two tests walk all its clips
 * by name and judge the raw samples. The last test builds its own banks from a sound file written
 * to a temporary folder.
 */
#include "town/sounds/sound_bank.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "engine/core/error.h"
#include "support/temp_folder.h"

namespace Town {
namespace {

using Samples = std::vector<float>;

// A clip whose name is not in this set is tested as a one-shot, so a new loop has to be listed
// here or it must begin and end near zero.
const std::set<std::string> kLoops = {"engine", "skid", "footsteps"};

/// How sharply the wave bends at `index`, with the end joined to the start. A click is a bend far sharper than the
/// rest.
float Bend(const Samples& samples, std::size_t index) {
    // The size is added before 1 is taken away, because `index` is unsigned: with 3 samples, index
    // 0 gives (0 + 3 - 1) % 3 = 2, the last sample. A straight ramp 1, 2, 3 bends by 0 at its
    // middle, a spike 0, 1, 0 by 2.
    const std::size_t size = samples.size();
    return std::abs(samples[(index + size - 1) % size] - 2 * samples[index] + samples[(index + 1) % size]);
}

class SoundBankTest : public testing::Test {
protected:
    SoundBank bank{Assets(Assets::DefaultFolder())};
};

TEST_F(SoundBankTest, EverySoundIsShortAudibleUnclippedAndUnlikeTheOthers) {
    std::set<Samples> seen;
    for (const auto& [name, clip] : bank.Clips()) {
        SCOPED_TRACE(name);
        const Samples& samples = clip->Samples();
        // The mean of the squares, whose root is compared below, so that loud positive and
        // negative halves don't cancel out.
        const float power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size();
        EXPECT_LT(samples.size(), 1.5f * kSampleRate);
        EXPECT_GT(std::sqrt(power), 0.03f);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95f; }));
        // A mean near zero shows that the wave is not shifted to one side.
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.01f);
        EXPECT_TRUE(seen.insert(samples).second);
    }
}

TEST_F(SoundBankTest, OneShotsStartAndEndInSilenceAndLoopsHaveNoSeam) {
    for (const auto& [name, clip] : bank.Clips()) {
        SCOPED_TRACE(name);
        const Samples& samples = clip->Samples();
        if (!kLoops.contains(name)) {
            EXPECT_NEAR(samples.front(), 0, 0.002f);
            EXPECT_NEAR(samples.back(), 0, 0.002f);
            continue;
        }
        // Only samples with both neighbours inside the clip count here, so the seam can't raise
        // the limit that it is held to.
        float sharpestInside = 0;
        for (std::size_t i = 1; i + 1 < samples.size(); ++i)
            sharpestInside = std::max(sharpestInside, Bend(samples, i));
        EXPECT_LE(Bend(samples, 0), sharpestInside);
    }
}

TEST_F(SoundBankTest, AMistakeInARecipeNamesItsField) {
    const TempFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {R"("instrument": "kazoo", "notes": [440], "length": 1)", "layers[0].instrument"},
        {R"("instrument": "sine", "notes": ["H4"], "length": 1)", "layers[0].notes[0]"},
        {R"("instrument": "sine", "notes": [440], "length": 0)", "layers[0].length"}};
    for (const auto& [layer, field] : cases) {
        folder.Write("sounds.json", R"({
            "instruments": {"sine": {"partials": [[1, 1]], "attack": 0.01, "release": 0.01, "damping": 0}},
            "sounds": {"honk": {"peak": 1, "layers": [{)" +
                                        layer + "}]}}}");
        // The bank is built inside the lambda, so that the matcher can catch what its constructor
        // throws.
        EXPECT_THAT([&] { SoundBank{Assets(folder.Path())}; },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr("sounds.json: sounds.honk." + field)));
    }
}

}  // namespace
}  // namespace Town
