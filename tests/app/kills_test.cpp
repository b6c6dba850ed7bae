#include <fmt/core.h>

#include <array>
#include <cctype>
#include <deque>
#include <functional>
#include <numeric>

#include "foundation/services/on_its_way.h"
#include "progression/collection/collection_item.h"
#include "progression/collection/collection_view.h"
#include "progression/progression_fixture.h"
#include "progression/shop/shop_view.h"
#include "support/game_fixture.h"
#include "support/monkey.h"
#include "support/owned_town.h"
#include "support/process.h"
#include "support/soak.h"

namespace {

using namespace Engine;

/// The disk may be a second behind the store, which makes 8 s in all.
constexpr double kMostSecondsLost = 7.1;
/// A car that was saved on its way through a garage comes back in the middle of it.
constexpr float kSamePlaceWithin = 4;

class Kills : public GameFixture {
protected:
    struct Moment {
        double time;
        Vec3 position;
    };

    /// Where the player has been in the last seconds of pushing the stick, which saves nothing until it is let go.
    std::deque<Moment> Roam(Random& random) {
        std::deque<Moment> recent;
        const FrameTime& time = Get<FrameTime>();
        for (int frame = 0, frames = random.Range(450, 1200); frame < frames; ++frame) {
            if (frame % 90 == 0) PushStick(Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * 2.0f);
            StepFrames(1);
            recent.push_back({time.Now(), Position()});
            if (time.Now() - recent.front().time > kMostSecondsLost) recent.pop_front();
        }
        return recent;
    }
};

TEST_F(Kills, LoseNoMoneyAndOnlyTheLastSecondsOfTheWay) {
    Start(FullyOwnedTown());
    for (const int seed : SoakSeeds(4)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Random random(seed);
        Monkey(*this, seed).Play(random.Range(0.0f, 20.0f));
        const std::deque<Moment> recent = Roam(random);
        const bool isInMaze = Progress().BlockPlayerPositionSave();
        const std::int64_t money = Balance();
        const std::string whereabouts = player.Whereabouts();

        Kill();
        Load();
        EXPECT_EQ(Balance(), money);
        const auto isHere = [&](const Moment& moment) {
            return glm::distance(moment.position, Position()) < kSamePlaceWithin;
        };
        EXPECT_TRUE(isInMaze || std::ranges::any_of(recent, isHere))
            << "Killed:" << whereabouts << player.Whereabouts();
    }
}

}  // namespace

namespace {

using Game::CollectionType;

class KilledWhilePaying;

/// One way in which the game pays over several frames, from a save to the frame in which the payment is decided.
struct Road {
    const char* name;
    SavedGame save;
    std::function<bool(KilledWhilePaying&)> decide;
    /// Whether the game goes on earning by itself afterwards, so that only a game closed at the same moment compares.
    bool goesOn = false;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

/// The frames after the decision at which the game is killed: the decision's own frame, each of the half second after
/// it, and on past the three seconds of a count-up and the five of a spin.
constexpr auto kKillFrames = [] {
    std::array<int, 35> frames{};
    std::iota(frames.begin(), frames.end() - 4, 0);
    std::ranges::copy(std::array{60, 120, 200, 320}, frames.end() - 4);
    return frames;
}();

class KilledWhilePaying : public ProgressionFixture, public testing::WithParamInterface<Road> {
public:
    bool Buy(std::string_view panelButton, std::string_view offer) {
        const auto isOpen = [&] { return Offers("Buy"); };
        return Tap(panelButton) && StepUntil(isOpen, 1.5f) && TapIn(*Get<Shop::ShopView>().Object().FindChild(offer));
    }

    bool CollectEnergyReward() {
        using Game::Collection::CollectionItem, Game::Collection::CollectionView;
        return Tap("CollectionButton") && Tap("Finds") && TapIn(Row<CollectionView, CollectionItem>("Live Wire"));
    }

    bool CollectRunningMilestone() { return Tap("RunningRewardsButton") && Tap("Collect"); }

    bool SpinUntilAWin() {
        if (!player.UsePad(PadOf("Casino"))) return false;
        for (int spin = 0; spin < kMostSpins; ++spin) {
            if (!Tap("SpinButton")) return false;
            if (!StoredText(Services::OnItsWayKeys::kSlotMachineWinnings).empty()) return true;
            StepUntil([this] { return !Scene().Find("StopButton")->IsActiveSelf(); }, kSpinSeconds);
        }
        return false;
    }

    bool DriveAFareUntilPaid() { return pastimes.Start("taxi") && newcomer.PlayUntil(Paid(), kLongestFareSeconds); }
    bool RaceUntilPaid() { return pastimes.Start("race") && pastimes.DriveTheCourse(Paid()); }
    bool RunACoinField() { return pastimes.RunBonusMission(); }
    bool WaitForALap() { return StepUntil(Paid(), kLongestLapSeconds); }
    bool GatherAShower() { return pastimes.PlayStation(); }

protected:
    static constexpr int kMostSpins = 20;
    static constexpr float kSpinSeconds = 6;
    static constexpr float kLongestFareSeconds = 180;
    static constexpr float kLongestLapSeconds = 60;
    /// Long enough for every trail to land and every count to end.
    static constexpr float kSettleSeconds = 8;

    /// Whether any balance has changed since the call.
    std::function<bool()> Paid() {
        const auto total = [this] { return Balance() + Balance(CollectionType::Gem) + Balance(CollectionType::Coin); };
        return [total, before = total()] { return total() != before; };
    }

    /// The game from the save, up to `frames` after the frame of the decision, which is the last that `decide` runs.
    void PlayTo(int frames) {
        Start(GetParam().save);
        framesPerTap = 1;
        ASSERT_TRUE(GetParam().decide(*this)) << Whereabouts();
        framesPerTap = 2;
        StepFrames(frames);
    }

    /// Plays to `frames` after the decision in a process of its own, and kills that with SIGKILL as soon as the
    /// frame has returned: nothing is flushed, closed or waited for.
    void PlayToAndKill(int frames) {
        const std::optional<std::string> clock = RunAndKill([&] {
            PlayTo(frames);
            return std::to_string(Get<FrameTime>().Now(Clock::Real));
        });
        ASSERT_TRUE(clock) << "the game failed before it was killed";
        // The calendar goes on where the killed run left it.
        options.clockShift += std::stod(*clock);
    }

    /// What the player has once the next start has handed out whatever was still on its way.
    std::string Possessions() {
        Load();
        StepFrames(2);
        Close();
        Load();
        std::string owned =
            fmt::format("cash {}, diamonds {}, coins {}, house {}\ncars", Balance(), Balance(CollectionType::Gem),
                        Balance(CollectionType::Coin), Progress().HouseLevel().Value());
        for (const std::string& name : NamesOf(Progress().Cars())) owned += " " + name;
        owned += "\ndrivers";
        for (const std::string& name : NamesOf(Progress().Drivers())) owned += " " + name;
        owned += "\ngarages";
        for (const std::string& name : NamesOf(Progress().DriverGarages())) owned += " " + name;
        Kill();
        return owned;
    }
};

TEST_P(KilledWhilePaying, LosesNothingAndPaysNothingTwice) {
    std::string uninterrupted;
    if (!GetParam().goesOn) {
        PlayTo(kKillFrames.back());
        StepSeconds(kSettleSeconds);
        Close();
        uninterrupted = Possessions();
    }
    for (const int frame : kKillFrames) {
        SCOPED_TRACE(testing::Message() << "killed " << frame << " frames after the decision");
        if (GetParam().goesOn) {
            PlayTo(frame);
            Close();
            uninterrupted = Possessions();
        }
        PlayToAndKill(frame);
        EXPECT_EQ(Possessions(), uninterrupted);
    }
}

constexpr Engine::Vec3 kEmptyRoad{-128, 0, -120};

SavedGame OnAnEmptyRoad(std::int64_t money = kStartCash) {
    SavedGame save = SavedGame::AfterIntro().StandingAt(kEmptyRoad);
    save.money = money;
    return save;
}

SavedGame AtTheCasino() {
    SavedGame save = SavedGame::AfterIntro().StandingAt({-32, 0, -112});
    save.money = 100'000;
    return save;
}

SavedGame AtTheFirstCoinField() {
    SavedGame save = SavedGame::AfterIntro().StandingAt({0, 0, 30});
    save.record.BonusMissionIndex = 0;
    return save;
}

SavedGame WithADrivingGarage() {
    return SavedGame::AfterIntro()
        .WithCar(0, "Pip Hatch", Spots::kGarageA)
        .WithDriver(0, "Rookie Rae", Spots::kGarageA)
        .WithStaffedGarage("Garage A", true);
}

INSTANTIATE_TEST_SUITE_P(
    EachRoad, KilledWhilePaying,
    testing::Values(
        Road{"bundle of money, coins and diamonds", OnAnEmptyRoad(0),
             [](KilledWhilePaying& game) { return game.Buy("ShopButton", "Piggy Bank"); }},
        Road{"bundle of money, a car and a driver", OnAnEmptyRoad(0),
             [](KilledWhilePaying& game) { return game.Buy("ShopButton", "Starter Kit"); }},
        Road{"offer of diamonds", OnAnEmptyRoad(0),
             [](KilledWhilePaying& game) { return game.Buy("AddGem", "Gem 300"); }},
        Road{"collection reward",
             OnAnEmptyRoad().WithRecord("Colkelajndakndoiaasdad", R"({"Data":[{"Type":4,"Value":34}]})"),
             [](KilledWhilePaying& game) { return game.CollectEnergyReward(); }},
        Road{"running milestone", OnAnEmptyRoad().WithRecord("RunningMilestones", R"({"Value":900})"),
             [](KilledWhilePaying& game) { return game.CollectRunningMilestone(); }},
        Road{"slot machine", AtTheCasino(), [](KilledWhilePaying& game) { return game.SpinUntilAWin(); }},
        Road{"fare", SavedGame::DrivingAt({-120, 0, 2}, 90),
             [](KilledWhilePaying& game) { return game.DriveAFareUntilPaid(); }},
        Road{"race", SavedGame::DrivingAt({70, 0, -62}, 90),
             [](KilledWhilePaying& game) { return game.RaceUntilPaid(); }},
        Road{"coin field", AtTheFirstCoinField(), [](KilledWhilePaying& game) { return game.RunACoinField(); }},
        Road{"garage lap", WithADrivingGarage(), [](KilledWhilePaying& game) { return game.WaitForALap(); }, true},
        Road{"station", SavedGame::AfterIntro().StandingAt({32, 0, 85}),
             [](KilledWhilePaying& game) { return game.GatherAShower(); }, true}),
    [](const testing::TestParamInfo<Road>& info) {
        std::string name = info.param.name;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
