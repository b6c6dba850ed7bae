#include <deque>

#include "support/game_fixture.h"
#include "support/monkey.h"
#include "support/owned_town.h"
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
