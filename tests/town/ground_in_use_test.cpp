#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/data/layers.h"
#include "game/objects/parking.h"
#include "hud/action_container.h"
#include "support/game_fixture.h"
#include "town/scenery/layout.h"

namespace {

using namespace Engine;

/// The whole town, as the game builds its bays and pads from the data.
class GroundInUse : public GameFixture {
protected:
    GroundInUse() { Start(SavedGame::AfterIntro()); }

    /// The ground that the zone on a thing's object covers.
    static Bounds GroundOf(const Component& thing) {
        Bounds ground;
        for (const auto& component : thing.Object().Components()) {
            const auto* zone = dynamic_cast<const Collider*>(component.get());
            if (zone && zone->IsTrigger()) ground = zone->WorldVolume().WorldBounds();
        }
        return ground;
    }

    static std::string NameOf(const Component& thing) {
        const GameObject* parent = thing.Object().Parent();
        return (parent ? parent->Name() + "/" : "") + thing.Object().Name();
    }

    /// Whether a walker or a car could be anywhere on that ground: nothing solid stands there, not even a kerb.
    bool IsClear(Bounds ground) const {
        ground.min.y = 0.1f;
        ground.max.y = 1.9f;
        return Get<PhysicsWorld>().IsFree(Volume::Box(ground.Center(), ground.Size()), MaskOf(Game::Layers::Default));
    }

    template <class T>
    std::vector<T*> Everywhere() const {
        std::vector<T*> found;
        for (const auto& root : Scene().Roots()) {
            for (T* thing : root->GetAllInChildren<T>()) found.push_back(thing);
        }
        return found;
    }
};

// A car comes into a bay straight from the nearest road, and the player walks onto a pad.
TEST_F(GroundInUse, NothingSolidStandsOnABayOrOnTheWayToItFromTheRoadOrOnAPad) {
    const Town::RoadGrid& roads = Get<Town::Layout>().Roads();
    // Where a lot begins, beside the pavement: nothing solid stands nearer a road's centre line.
    constexpr float kLotEdge = 8.2f;
    const std::vector<Game::Objects::Parking*> bays = Everywhere<Game::Objects::Parking>();
    for (const Game::Objects::Parking* bay : bays) {
        Bounds way = GroundOf(*bay);
        ASSERT_FALSE(way.IsEmpty()) << NameOf(*bay);
        const Vec3 centre = way.Center();
        const Vec3 road = roads.Nearest(centre);
        const int across = std::abs(road.x - centre.x) > std::abs(road.z - centre.z) ? 0 : 2;
        Vec3 edge = centre;
        edge[across] = road[across] + (centre[across] > road[across] ? kLotEdge : -kLotEdge);
        way.Include(edge);
        EXPECT_TRUE(IsClear(way)) << NameOf(*bay);
    }
    const std::vector<Game::UI::ActionContainer*> pads = Everywhere<Game::UI::ActionContainer>();
    for (const Game::UI::ActionContainer* pad : pads) {
        const Bounds ground = GroundOf(*pad);
        ASSERT_FALSE(ground.IsEmpty()) << NameOf(*pad);
        EXPECT_TRUE(IsClear(ground)) << NameOf(*pad);
    }
    // So that neither list is empty by mistake: the town has some twenty of each.
    EXPECT_GE(bays.size(), 20u);
    EXPECT_GE(pads.size(), 20u);
}

}  // namespace
