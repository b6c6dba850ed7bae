#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/scene/scene.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/car_mall.h"
#include "game/objects/parking.h"
#include "game/objects/player.h"
#include "hud/action_container.h"
#include "support/autoplayer.h"
#include "support/game_fixture.h"

/// Places of the real town.
namespace Spots {
inline constexpr Engine::Vec3 kFirstBay{21.5f, 0, 15};
inline constexpr Engine::Vec3 kToNextBay{6, 0, 0};
inline constexpr Engine::Vec3 kSellZone{13.5f, 0, 15};
inline constexpr Engine::Vec3 kMallForecourt{20, 0, 20};
/// The road in front of the mall, which runs east and west.
inline constexpr Engine::Vec3 kMallRoad{32, 0, 0};
inline constexpr Engine::Vec3 kHomeYard{-70, 0, -46};
inline constexpr Engine::Vec3 kGarageA{-80.5f, 0, -28};
inline constexpr Engine::Vec3 kFirstHomeCarPoint{-37, 0, -44};
inline constexpr Engine::Vec3 kFirstHomeDriverPoint{-91, 0, -46};
}  // namespace Spots

/// Matches a position by its place on the ground.
MATCHER_P2(IsWithin, metres, place, "") {
    const Engine::Vec3 position = arg;
    *result_listener << "at " << position.x << ", " << position.z << " and not " << place.x << ", " << place.z;
    return glm::distance(Engine::Vec2(position.x, position.z), Engine::Vec2(place.x, place.z)) <= metres;
}

inline auto IsAt(Engine::Vec3 place) {
    return IsWithin(0.1f, place);
}

inline Engine::Vec3 PlaceOf(const Engine::Component& thing) {
    return thing.Transform().Position();
}

/// Matches a thing that faces so many degrees east of north.
MATCHER_P(Faces, degrees, "") {
    const Engine::Vec3 wanted = Engine::AngleAxis(static_cast<float>(degrees), Engine::kUp) * Engine::kForward;
    return glm::dot(arg->Transform().Forward(), wanted) > 0.999f;
}

/// The real game, with short ways to what the player owns.
class TownFixture : public GameFixture {
protected:
    /// In the cheapest car, past the introduction.
    static SavedGame DrivingAt(Engine::Vec3 position, float heading = 0) {
        return SavedGame::AfterIntro().WithCar(0, "Pip Hatch", position, heading).SittingInCar();
    }
    /// With a car and a driver in the first garage.
    static SavedGame Staffed(bool isDriving = false) {
        return SavedGame::AfterIntro()
            .WithCar(0, "Pip Hatch", Spots::kGarageA)
            .WithDriver(0, "Rookie Rae", Spots::kGarageA)
            .WithStaffedGarage("Garage A", isDriving);
    }

    Game::Controllers::IGameController& Progress() const { return Get<Game::Controllers::IGameController>(); }
    Game::Controllers::IPlayerStateController& State() const {
        return Get<Game::Controllers::IPlayerStateController>();
    }
    Game::Objects::Player& Player() const { return Get<Game::Objects::Player>(); }
    Game::Objects::Car& Car(int index = 0) const { return *Progress().Cars().Items().at(index); }
    Game::Drivers::Driver& Driver(int index = 0) const { return *Progress().Drivers().Items().at(index); }
    Game::Drivers::DriverGarage& Garage(int index = 0) const { return *Progress().DriverGarages().Items().at(index); }
    Game::Objects::Parking& MallBay(int index) const { return *Get<Game::Objects::CarMall>().Parkings().at(index); }
    /// The first pad on or below the object of that name.
    Game::UI::ActionContainer& Pad(std::string_view owner) const {
        return *Scene().Find(owner)->GetInChildren<Game::UI::ActionContainer>();
    }

    bool Offers(std::string_view button) const { return FindButton(button).has_value(); }
    /// Holds the stick for a while, and lets go.
    void Push(Engine::Vec2 direction, float seconds) {
        PushStick(direction);
        StepSeconds(seconds);
        ReleaseStick();
        StepFrames(2);
    }

    template <class List>
    static std::vector<std::string> NamesOf(const List& owned) {
        std::vector<std::string> names;
        for (const auto& each : owned.Items()) names.push_back(each->Name());
        return names;
    }

    Autoplayer play{*this};
};
