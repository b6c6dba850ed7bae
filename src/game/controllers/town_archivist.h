#pragma once

#include <string>
#include <string_view>

#include "engine/di/container.h"
#include "game/controllers/free_ground.h"
#include "game/controllers/standing_room.h"
#include "game/data/game_repository.h"

namespace Engine {
class PhysicsWorld;
}

namespace Game::Controllers {

/// Translates between the town and its record: it rebuilds what the entries describe, and describes what the player
/// owns. When any of that happens is GameController's business.
class TownArchivist {
public:
    void Inject(Container& container);

    /// Rebuilds the garages, cars and drivers, links their entries and adds them to `game`. A car or driver saved
    /// off the town's ground, with no place that can be read, or inside a wall or another of its kind, is logged and
    /// put down at home, since it has been paid for. An entry whose template or garage is unknown is logged and left in
    /// the record, unlinked.
    void RestorePossessions(Data::GameRepository& record, IGameController& game);
    void RestorePlayer(const Data::PlayerData& entry);

    Data::PlayerData DescribePlayer() const;
    Data::CarData Describe(Objects::Car& car) const;
    Data::DriverData Describe(Drivers::Driver& driver) const;
    static Data::GarageData Describe(Drivers::DriverGarage& garage);
    /// Bring a linked entry up to date. It keeps its template, whatever it is called.
    void Refresh(Data::CarData& entry) const;
    void Refresh(Data::DriverData& entry) const;

private:
    void Restore(Data::GarageData& entry, IGameController& game);
    void Restore(Data::CarData& entry, IGameController& game);
    void Restore(Data::DriverData& entry, IGameController& game);
    /// `isHoused` when a garage takes it in, so that where it was saved does not matter.
    template <class T, class Entry>
    T* Rebuild(const SceneList<T>& templates, const Entry& entry, bool isHoused, const FreeGround& ground,
               Objects::PositionPoints& home);
    static FreeGround::Place PutDownAtHome(const std::string& name, std::string_view problem, const FreeGround& ground,
                                           Objects::PositionPoints& home);
    bool IsInTown(Vec3 position) const;

    Container* _container = nullptr;
    Scene* _scene = nullptr;
    PhysicsWorld* _physics = nullptr;
    Objects::Player* _player = nullptr;
    IPlayerStateController* _playerStateController = nullptr;
    const SceneList<Objects::Car>* _cars = nullptr;
    const SceneList<Drivers::Driver>* _drivers = nullptr;
    const SceneList<Drivers::DriverGarage>* _driverGarages = nullptr;
    Objects::HomeCarsPoints* _homeCarsPoints = nullptr;
    Objects::HomeDriversPoints* _homeDriversPoints = nullptr;
    FreeGround _groundForCars{Bodies::kCarFootprint};
    FreeGround _groundForDrivers{Bodies::kDriverFootprint};
    StandingRoom _standingRoom;
};

}  // namespace Game::Controllers
