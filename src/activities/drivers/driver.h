#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/texture.h"
#include "engine/reactive/command.h"
#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Game::Drivers {

/// A hired character, who follows the player, stands waiting, is assigned to a garage, or is out driving its car.
class Driver final : public Component {
public:
    /// The animator's triggers.
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Run = "run";

    struct Setup {
        Collection::CollectionType earningType;
        std::int64_t earning;
        Collection::CollectionType collectionType;
        std::int64_t price;
        UI::ObjectButton& waitHereButton;
        UI::ObjectButton& assignButton;
        UI::ObjectButton& takeButton;
        Sprite icon;
        Animator& animator;
    };

    explicit Driver(const Setup& setup);

    DriverGarage* AssignedGarage() const { return _assignedGarage; }
    void SetAssignedGarage(DriverGarage* garage) { _assignedGarage = garage; }
    /// Only chooses the icon in labels: a lap always pays money.
    Collection::CollectionType EarningType() const { return _earningType; }
    /// For each lap.
    std::int64_t Earning() const { return _earning; }
    Collection::CollectionType CollectionType() const { return _collectionType; }
    std::int64_t Price() const { return _price; }
    UI::ObjectButton& WaitHereButton() const { return _waitHereButton; }
    UI::ObjectButton& AssignButton() const { return _assignButton; }
    UI::ObjectButton& TakeButton() const { return _takeButton; }
    const Sprite& Icon() const { return _icon; }
    const Observable<>& OnWaitHere() const { return _onWaitHere; }
    const Observable<>& OnDrive() const { return _onDrive; }

    void SetActive(bool active) { Object().SetActive(active); }
    void SetIdle();
    void SetRun();
    /// Showing only works at home, or for a driver stranded in town, and while nobody follows the player.
    void SetTakeButtonActive(bool active);

    /// Falls in behind the player.
    void Follow();
    /// Stops following and stays on the spot.
    void StopFollowing();
    void WaitHere();
    void Take();
    /// Takes the assigned garage's car out on a circuit picked at random.
    void Drive();

private:
    void Inject(Container& container) override;
    void Start() override;

    DriverGarage* _assignedGarage = nullptr;
    Collection::CollectionType _earningType;
    std::int64_t _earning;
    Collection::CollectionType _collectionType;
    std::int64_t _price;
    UI::ObjectButton& _waitHereButton;
    UI::ObjectButton& _assignButton;
    UI::ObjectButton& _takeButton;
    Sprite _icon;
    Animator& _animator;
    Objects::Player* _player = nullptr;
    const SceneList<Quenra::WaypointCircuit>* _waypointCircuits = nullptr;
    const Objects::HomeDriversPoints* _homeDriversPoints = nullptr;
    Command<> _onWaitHere, _onDrive;
};

/// Takes the colliders off a copy of a driver, so that it is only there to be looked at.
void MakeScenery(GameObject& driver);

}  // namespace Game::Drivers
