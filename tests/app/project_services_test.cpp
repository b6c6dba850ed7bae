/*
 * Checks the services shared by the whole game: settings, balances, sound, haptics, analytics and
 * the shuffle. Each test starts from a loaded game and watches a service through its events or its
 * stored text. Reload closes and loads the game again, to show what is kept and what starts over.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/error.h"
#include "engine/platform/analytics.h"
#include "engine/platform/haptics.h"
#include "foundation/audio/audio_view.h"
#include "foundation/audio/i_audio_manager.h"
#include "foundation/extensions/array_extensions.h"
#include "foundation/managers/balance_manager.h"
#include "foundation/managers/i_kestrune_manager.h"
#include "foundation/managers/i_settings_manager.h"
#include "support/game_fixture.h"

namespace App {
namespace {

using Common::Managers::ISettingsManager;
using Common::Managers::Interfaces::IBalanceManager;
using Game::CollectionType;
using testing::ElementsAre;
using testing::Pair;

// The three switches are stored together under this key, as one JSON text.
constexpr const char* kSettingsKey = "aslkdnaslndsettkjsddkasdm";

class ProjectServicesTest : public GameFixture {
protected:
    void SetUp() override { Load(); }

    /// Runs no frame of the new game.
    void Reload() {
        Close();
        Load();
    }
};

TEST_F(ProjectServicesTest, AFirstStartHasEverythingOnAtSixtyFramesASecond) {
    EXPECT_EQ(Get<FrameTime>().TargetFrameRate(), 60);
    EXPECT_EQ(StoredText(kSettingsKey), R"({"Sounds":true,"Haptics":true,"Shadows":true})");
    EXPECT_FALSE(Get<AudioMixer>().IsPaused());
    // The balance manager is reached through its interface, as below; asking for the class itself
    // is a fatal error.
    EXPECT_THROW(Get<Common::Managers::BalanceManager>(), FatalError);
}

TEST_F(ProjectServicesTest, BalancesAndSwitchesSurviveARestartAndApplyBeforeTheFirstFrame) {
    Get<IBalanceManager>().SetSaveManually(false);
    // The amount is added with an animation, but no frame runs before the reload. All 40 must
    // therefore be stored at once and not when the animation ends.
    Get<IBalanceManager>().AddBalanceByAnimation(40, CollectionType::Gem, 3);
    Get<ISettingsManager>().Sounds().Set(false);
    Get<ISettingsManager>().Haptics().Set(false);
    Reload();

    EXPECT_EQ(Get<IBalanceManager>().Diamonds().Value(), 40);
    EXPECT_EQ(StoredText(kSettingsKey), R"({"Sounds":false,"Haptics":false,"Shadows":true})");
    EXPECT_TRUE(Get<AudioMixer>().IsPaused());
    // Subscribed before the call to Play, so a vibration despite the switch fails the test.
    Get<Haptics>().OnPlayed().Subscribe(lifetime, [] { ADD_FAILURE() << "vibrated"; });
    Get<Haptics>().Play(HapticPreset::SoftImpact);
}

TEST_F(ProjectServicesTest, EffectsPlayTheirClipsAtTheirOwnVolumesWhileSoundIsOn) {
    std::vector<std::pair<std::string, float>> played;
    Get<AudioMixer>().OnStarted().Subscribe(lifetime, [&played](const AudioMixer::Sound& sound) {
        // Notes the clip's volume times the gain of its channel, so a change to either shows up
        // here.
        played.emplace_back(sound.clip->Name(), sound.volume * sound.channel->gain);
    });
    Audio::IAudioManager& audio = Get<Audio::IAudioManager>();
    const AudioSource& footsteps = Scene().Find("AudioView")->Get<Audio::AudioView>()->FootstepsSource();
    Get<ISettingsManager>().Sounds().Set(false);
    // Played with sound off, so it must leave no entry: the list checked below has just the four
    // sounds that come later.
    audio.PlayButton();
    EXPECT_TRUE(footsteps.IsMuted());

    Get<ISettingsManager>().Sounds().Set(true);
    for (const auto type : {CollectionType::Coin, CollectionType::Energy, CollectionType::Heart}) {
        audio.PlayCollection(type, 1);
    }
    audio.PlayFootsteps(0.25f);
    // The heart's clip is matched by the start of its name only, the others by their full names.
    EXPECT_THAT(played, ElementsAre(Pair("coin2", 0.3f), Pair("nitro", 0.3f),
                                    Pair(testing::StartsWith("collect"), 0.2f), Pair("footsteps", 0.25f)));
    EXPECT_TRUE(footsteps.IsPlaying() && footsteps.Loop());
    audio.StopFootsteps();
    EXPECT_FALSE(footsteps.IsPlaying());
}

TEST_F(ProjectServicesTest, LevelsAreReportedToAnalytics) {
    using Event = Analytics::Event;
    std::vector<Event> events;
    Get<Analytics>().OnReported().Subscribe(lifetime, [&](const Event& event) { events.push_back(event); });
    Get<Common::Managers::IKestruneManager>().GameStarted("Race 1");
    Get<Common::Managers::IKestruneManager>().GameFinished("Race 1", 500, true);
    // The order counts too: the start must be reported before the finish.
    EXPECT_THAT(events, ElementsAre(Event{Event::Kind::LevelStarted, "Race 1"},
                                    Event{Event::Kind::LevelFinished, "Race 1", 500, true}));
}

TEST_F(ProjectServicesTest, TheSameSeedGivesTheSameShuffle) {
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8, 9}, second = first;
    Extensions::ArrayExtensions::Shuffle(first);
    // A new game starts its random numbers over. Without this reload the second shuffle would
    // carry on from where the first one stopped.
    Reload();
    Extensions::ArrayExtensions::Shuffle(second);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace App
