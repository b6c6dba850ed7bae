/*
 * Moves a car between standing idle, being driven by the player and running laps for a hired
 * driver, by switching two controllers and the kinematic state of two rigid bodies. The trigger
 * callbacks record each zone in a memory and then act on its tag, setting the home and garage
 * properties. Moving or selling the car goes through the same memory to leave zones. The buttons
 * on the car belong to a components object that Awake finds or creates, so Awake must run before
 * most other methods.
 */
#include "game/objects/car.h"

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/managers/i_balance_manager.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_laps_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/data/layers.h"
#include "game/data/tags.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/house.h"
#include "game/objects/parking.h"
#include "game/vehicles/ai_skid_marks.h"
#include "game/vehicles/quenra_ai_vehicle_controller.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "game/vehicles/skid_marks.h"
#include "game/vehicles/waypoint_progress_tracker.h"
#include "hud/car_enter_trigger.h"
#include "hud/info_view.h"
#include "hud/object_button.h"
#include "progression/collection/burst_animation.h"

namespace Game::Objects {
namespace {

constexpr std::int64_t kSalePercent = 50;
constexpr std::int64_t kMoneyPerCoin = 10;
constexpr std::int64_t kMoneyPerGem = 100;
constexpr const char* kNoSaleText = "Selling is not available yet";
// Measured in three dimensions from the bay's position; a car exactly this far away still counts
// as parked.
constexpr float kBayRadius = 5;
/// Faster than this, a car that comes into a garage is driving in, not being set down or rolling to a stop.
constexpr float kArrivingSpeed = 1;
/// A held car, braking as if the stick were let go, stops within about this many metres for each metre a second
/// that it was going.
constexpr float kStoppingSecondsOfSpeed = 0.28f;
/// A hired car this far from the house is surely on its circuit, so its next lap line counts.
constexpr float kLapsCountBeyond = 100;
constexpr float kDrivenSpatialBlend = 0.5f;

}  // namespace

Car::Car(Setup setup)
    : _price(setup.price),
      _collectionType(setup.collectionType),
      _icon(std::move(setup.icon)),
      _skidMarks(std::move(setup.skidMarks)),
      _aiSkidMarks(std::move(setup.aiSkidMarks)),
      _controller(&setup.controller),
      _aiController(&setup.aiController),
      _waypointProgressTracker(setup.waypointProgressTracker),
      _frictionMaterial(std::move(setup.frictionMaterial)),
      _standCar(setup.standCar) {}

void Car::Inject(Container& container) {
    container.Fill(_lapsController, _playerStateController, _gameController, _balanceManager, _infoView, _house,
                   _burstAnimations);
}

// The enter button is decided only when the trigger's value changes, so a later switch to computer
// driving has to hide it separately, as SetAi does.
void Car::Awake() {
    FindCarComponents();
    _carComponents->CarEnterTrigger().IsTriggered().Subscribe(
        *this, [this](bool playerIsNear) { _carComponents->EnterButton().SetActive(playerIsNear && !IsAiDriven()); });
    _carComponents->SellAmount().SetText(Extensions::NumberExtensions::FormatWithCommas(SellAmount()));
    _carComponents->SellButton().OnClick().Subscribe(*this, [this] { Sell(); });
    if (!_standCar) UseOwnFrictionMaterial();
}

// Parts already below the car win; otherwise the shared template is instantiated as its child.
void Car::FindCarComponents() {
    _carComponents = Object().GetInChildren<Components::CarComponents>();
    if (_carComponents) return;
    const Template& parts = *Injector().Resolve<Resources>().Load<Template>("CarComponents");
    _carComponents = Scene().Instantiate(parts, Injector(), {.parent = &Object()}).Get<Components::CarComponents>();
}

// Replaces the material passed in at construction with a private copy, so that friction changes on
// this car don't reach others built with the same one. Both controllers and the collider are given
// that copy.
void Car::UseOwnFrictionMaterial() {
    _frictionMaterial = std::make_shared<PhysicsMaterial>(*_frictionMaterial);
    _aiController->SetFrictionMaterial(_frictionMaterial);
    _controller->SetFrictionMaterial(_frictionMaterial);
    _controller->Rb().Object().Get<Collider>()->SetMaterial(_frictionMaterial);
}

// World position but local rotation, the same pair that SetPosition writes, so SetStartPosition
// restores them as they were.
void Car::Start() {
    _startPosition = Transform().Position();
    _startRotation = Transform().LocalEulerAngles();
}

// SetPosition switches the object off on its way, so a moved car drops both offers too.
void Car::OnDisable() {
    _carComponents->SellButton().SetActive(false);
    SetExitCarActive(false);
}

// Halves in whole numbers before converting to money, so an odd price loses its remainder first: 5
// gems give 5 * 50 / 100 = 2, then 2 * 100 = 200. A price in neither coins nor gems is only
// halved.
std::int64_t Car::SellAmount() const {
    const std::int64_t half = _price * kSalePercent / 100;
    if (_collectionType == Collection::CollectionType::Coin) return half * kMoneyPerCoin;
    return _collectionType == Collection::CollectionType::Gem ? half * kMoneyPerGem : half;
}

bool Car::IsDriving() const {
    return _controller && _controller->Enabled();
}

// Unlike IsDriving, this needs the controller to exist, so it is not for display cars.
void Car::SetDriving(bool driving) {
    _controller->SetEnabled(driving);
}

bool Car::IsAiDriven() const {
    return _aiController && _aiController->Enabled();
}

void Car::SetDriver(Drivers::Driver* driver) {
    _driver = driver;
}

void Car::SetExitCarActive(bool active) {
    _carComponents->ExitButton().SetActive(active);
}

// The given height is ignored: a car at y 0.5 sent to (10, 3, 4) lands at (10, 0.5, 4). The bay
// and zone checks must follow the move, because they compare against the new place.
void Car::SetPosition(Vec3 position, std::optional<Vec3> eulerRotation) {
    SetActive(false);
    Transform().SetPosition({position.x, Transform().Position().y, position.z});
    if (eulerRotation) Transform().SetLocalEulerAngles(*eulerRotation);
    LeaveDistantBay();
    SetActive(true);
    _zones.LeaveThoseNotTouching(*Object().Get<Collider>());
    // A restored car knows its garage before it has met the garage's zone. A hired driver's car keeps it, as when
    // it drives out.
    const Drivers::DriverGarage* garage = _driverGarage.Value();
    // The garage is read after the zones have been left, since leaving its zone may already have
    // cleared it.
    if (garage && !IsAiDriven() && !garage->Contains(*this)) LeaveGarage();
    if (IsDriving()) SetSoundsPlaying(true);
}

// Frees both sides of the link, the bay's flag and the car's own reference; clearing just one
// would leave a bay taken by nobody or a car claiming a free bay.
void Car::LeaveDistantBay() {
    Objects::Parking* bay = _parking.Value();
    if (!bay || glm::distance(bay->Transform().Position(), Transform().Position()) <= kBayRadius) return;
    bay->IsParked().Set(false);
    _parking.Set(nullptr);
}

// Both bodies are stopped, in movement and in spin, as each carries its own velocity.
void Car::ForceBrake() {
    for (RigidBody* body : {&_controller->Rb(), &_controller->CarBody()}) {
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
}

void Car::TurnOn() {
    SetDriving(true);
    EnableRigidbodiesKinematic(false);
    SetSoundsPlaying(true);
}

// Kinematic bodies are not moved by forces or collisions, so a car that is turned off stays where
// it stands.
void Car::TurnOff() {
    SetDriving(false);
    EnableRigidbodiesKinematic(true);
    SetSoundsPlaying(false);
}

void Car::EnableRigidbodiesKinematic(bool kinematic) {
    _controller->Rb().SetKinematic(kinematic);
    _controller->CarBody().SetKinematic(kinematic);
}

void Car::SetSoundsPlaying(bool playing) {
    for (AudioSource* sound : {&_controller->EngineSound(), &_controller->SkidSound()}) {
        playing ? sound->Play() : sound->Stop();
        sound->SetSpatialBlend(playing ? kDrivenSpatialBlend : 1);
    }
}

// The player gives the car up first, and the circuit is set before SwitchControl enables the
// tracker that follows it. Being home is set by hand, because the layer for hired cars doesn't
// meet the home zone.
void Car::SetAi(Quenra::WaypointCircuit& circuit) {
    if (_playerStateController->CurrentCar() == this) _playerStateController->RemoveCurrentCar();
    _skipFirstLap = true;
    _isInHome.Set(true);
    SetDriving(false);
    _waypointProgressTracker.SetCircuit(&circuit);
    SwitchControl(true);
    EnableRigidbodiesKinematic(false);
    _carComponents->EnterButton().SetActive(false);

    const auto isFarFromHouse = [this] {
        const Vec3 house = _house->DestinationArrow().Transform().Position();
        return glm::distance(Transform().Position(), house) > kLapsCountBeyond;
    };
    // Whichever comes first ends the skip: getting more than 100 away from the house's arrow, or
    // entering a zone. A lap line met at 40 is ignored and the next one counts; if the car passes
    // 100 first, the first line counts.
    Timers().When(isFarFromHouse).Subscribe(_aiDisposables, [this] { _skipFirstLap = false; });
}

// Also cancels the wait for distance that SetAi began. The bodies keep their kinematic state, so
// the caller still has to turn the car on or off.
void Car::SetPlayerCar() {
    _waypointProgressTracker.Reset();
    SwitchControl(false);
    _aiDisposables.Reset();
}

// Only the root and its first child change layer, so the car must have at least one child.
void Car::SwitchControl(bool toAi) {
    const Layer layer = toAi ? Layers::AiCar : Layers::Car;
    Object().SetLayer(layer);
    Object().Children().front()->SetLayer(layer);
    for (Quenra::SkidMarks* marks : _skidMarks) marks->SetEnabled(!toAi);
    for (Quenra::AiSkidMarks* marks : _aiSkidMarks) marks->SetEnabled(toAi);
    _aiController->SetEnabled(toAi);
    _waypointProgressTracker.SetEnabled(toAi);
    _aiController->CleanUp();
}

void Car::OnTriggerEnter(Collider& zone) {
    const std::string& tag = zone.Object().Tag();
    Log::Info("Car trigger enter - {}", tag);
    _zones.Entered(zone);
    // Entering a zone of any tag uses up the skip, not just a lap line.
    const bool lapCounts = !std::exchange(_skipFirstLap, false);
    if (tag == Tags::Finish) {
        _onFinishLineReach.Execute();
    } else if (tag == Tags::Home) {
        if (IsDriving()) SetExitCarActive(true);
        _isInHome.Set(true);
    } else if (tag == Tags::LapTrigger) {
        if (IsAiDriven() && lapCounts && _driver) _lapsController->LapCompleted(*this);
    } else if (tag == Tags::DriverGarage) {
        _driverGarage.Set(zone.Object().GetInParents<Drivers::DriverGarage>());
        // A car that comes in stops inside, as one let go at a bay's mouth does, with getting out offered, instead of
        // running on out of the open back. One standing there already when it is set down or got into is left be.
        _comingIntoGarage.Reset();
        // Speed is tested once, on entry; the wait that follows ends with the stop, or is dropped
        // when the car leaves the zone.
        if (IsDriving() && glm::length(_controller->CarVelocity()) > kArrivingSpeed) {
            Timers().When([this, &zone] { return IsTimeToStopIn(zone); }).Subscribe(_comingIntoGarage, [this] {
                _controller->HoldUntilLetGo();
            });
        }
    } else if (tag == Tags::SellTrigger) {
        OfferSale();
    }
}

void Car::OnTriggerExit(Collider& zone) {
    const std::string& tag = zone.Object().Tag();
    Log::Info("Car trigger exit - {}", tag);
    _zones.Left(zone);
    if (tag == Tags::Home) {
        SetExitCarActive(false);
        _isInHome.Set(false);
    } else if (tag == Tags::DriverGarage) {
        _comingIntoGarage.Reset();
        // A hired driver brings the car back, so it keeps its garage meanwhile.
        if (!IsAiDriven()) LeaveGarage();
    } else if (tag == Tags::SellTrigger) {
        _carComponents->SellButton().SetActive(false);
    }
}

// Height is left out of both vectors. At 10 metres a second the car needs about 2.8 metres, so
// holding starts once the zone's middle is that close ahead. A middle already behind gives a
// negative distance and stops the car at once. The early return also keeps the division away from
// zero speed.
bool Car::IsTimeToStopIn(const Collider& zone) const {
    const Vec3 travel = _controller->CarBody().Velocity() * Vec3(1, 0, 1);
    const float speed = glm::length(travel);
    if (speed < kArrivingSpeed) return true;
    const Vec3 toMiddle = (zone.WorldVolume().center - Transform().Position()) * Vec3(1, 0, 1);
    return glm::dot(toMiddle, travel / speed) <= speed * kStoppingSecondsOfSpeed;
}

// A car may be in the zone of a garage that holds a different car, so only the garage's own car is
// removed from it.
void Car::LeaveGarage() {
    if (Drivers::DriverGarage* garage = _driverGarage.Value(); garage && garage->Car() == this) garage->RemoveCar();
    _driverGarage.Set(nullptr);
}

void Car::OfferSale() {
    if (!_gameController->IntroMissionsCompleted()) return _infoView->SetText(kNoSaleText);
    _carComponents->SellButton().SetActive(true);
}

void Car::Sell() {
    // A fare or a race can't be finished without its car.
    if (!_gameController->CanStartActivity()) return _infoView->SetText(kNoSaleText);
    // Clearing ownership here makes a second click do nothing, so a car pays out once, and one
    // that isn't owned can't be sold.
    if (!std::exchange(_isOwned, false)) return;
    if (_playerStateController->CurrentCar() == this) {
        _playerStateController->ExitCar();
        _playerStateController->RemoveCurrentCar();
    }
    // Zones are left while the car still exists. Destroying it comes last, as the steps between
    // read its price and position.
    _zones.LeaveAll(*Object().Get<Collider>());
    _gameController->Cars().Remove(this);
    _balanceManager->AddBalanceByCollection(SellAmount(), Collection::CollectionType::Cash);
    Collection::PlayBurst(*_burstAnimations, Collection::CollectionType::Cash, Transform().Position());
    Scene().Destroy(Object());
}

}  // namespace Game::Objects
