/*
 * Plays the town through the stick and the buttons. WalkTo and DriveTo hand their points to
 * Travel, which plans a path, lets Follow steer along it frame by frame, and backs off and plans
 * again whenever Follow reports that it is stuck. One time allowance is shared by all attempts, so
 * a hopeless move still ends. Pads and cars are used by walking to them first and then waiting or
 * tapping.
 */
#include "support/autoplayer.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "hud/action_container.h"
#include "hud/car_enter_trigger.h"
#include "hud/object_button.h"
#include "support/path_finder.h"
#include "town/scenery/layout.h"

using namespace Engine;

namespace {

/// How one gets about on foot, or in a car.
struct Gait {
    PathFinder::Clearance clearance;
    /// The stick points this far along the path, and farther at speed.
    float lookAhead;
    /// The stick is eased over this many metres before the goal.
    float slowWithin;
    float arrivedWithin;
};

constexpr Gait kWalking{{0.55f, 0.9f}, 0.7f, 0.5f, 0.3f};
constexpr Gait kDriving{{1.4f, 2.8f}, 2.5f, 12, 0.8f};

constexpr float kLookAheadSeconds = 0.35f;
/// A car that is let go rolls on for as far as it would drive in this time.
constexpr float kCoastingSeconds = 0.33f;
// The push falls with the distance left but not below this. A car with 6 of its 12 metres to go
// gets 0.5; from 3 metres on it gets 0.25.
constexpr float kGentlestPush = 0.25f;
/// Any further round and the car would stall, or reverse.
constexpr float kSharpestTurnDegrees = 80;
constexpr float kTakeRoadsBeyond = 40;
constexpr float kStuckSeconds = 1, kStuckWithin = 0.5f;
constexpr float kBackOffSeconds = 0.6f, kBackOffDegrees = 150, kBackOffPush = 0.5f;
// A path of 100 metres is allowed 20 + 0.4 * 100 = 60 seconds.
constexpr float kPatienceSeconds = 20, kPatienceSecondsPerMetre = 0.4f;
constexpr float kStandstillSpeed = 0.3f, kBrakingSeconds = 2;
constexpr float kPadSeconds = 3;
constexpr Vec3 kOffPad{0, 0, -3.5f};

Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

float LengthOf(Vec3 from, const std::vector<Vec3>& path) {
    float length = 0;
    // The exchange hands over the previous point and stores the current one for the next turn. An
    // empty path has length 0.
    for (const Vec3 point : path) length += glm::distance(std::exchange(from, point), point);
    return length;
}

/// Moves `point` on along the path, and drops the bends that it passes. The path keeps its end.
void SlideAlong(std::vector<Vec3>& path, Vec3& point, float metres) {
    while (metres > 0) {
        const float gap = glm::distance(point, path.front());
        point += Normalized(path.front() - point) * std::min(gap, metres);
        if (gap > metres || path.size() == 1) return;
        metres -= gap;
        path.erase(path.begin());
    }
}

float SpeedOf(const Game::Objects::Car& car) {
    return glm::length(car.Controller().CarVelocity());
}

Vec3 HeadingOf(const Game::Objects::Car& car) {
    return Normalized(OnGround(car.Transform().Rotation() * kForward));
}

}  // namespace

bool Autoplayer::IsInCar() const {
    return _game.State().IsInCar();
}

Game::Objects::Car* Autoplayer::Car() const {
    return _game.State().CurrentCar();
}

float Autoplayer::DistanceTo(Vec3 point) const {
    return glm::length(OnGround(point - _game.Position()));
}

std::string Autoplayer::Whereabouts() const {
    std::string report = fmt::format("\nAfter {:.1f} s, {} at {:.1f}, {:.1f}, with these on the screen:", _game.Now(),
                                     IsInCar() ? "driving" : "walking", _game.Position().x, _game.Position().z);
    for (const std::string& label : _game.Get<CanvasSystem>().VisibleLabels()) report += " [" + label + "]";
    return report;
}

bool Autoplayer::WalkTo(Vec3 point, const Until& until) {
    return !IsInCar() && Travel({point}, until);
}

bool Autoplayer::DriveTo(Vec3 point, const Until& until) {
    std::vector<Vec3> points;
    // The roads only supply points on the way; the goal itself is added after them, so the list is
    // not empty even for a short drive.
    if (DistanceTo(point) > kTakeRoadsBeyond) points = _game.Get<Town::Layout>().Route(_game.Position(), point);
    points.push_back(point);
    return IsInCar() && Travel(points, until);
}

bool Autoplayer::Travel(const std::vector<Vec3>& points, const Until& until) {
    std::vector<Vec3> path = PlanPath(points);
    float secondsLeft = kPatienceSeconds + kPatienceSecondsPerMetre * LengthOf(_game.Position(), path);
    Outcome outcome;
    // Follow drops the bends it has passed, so the new plan goes only through those that remain.
    for (int attempt = 0; (outcome = Follow(path, until, secondsLeft)) == Outcome::Stuck; ++attempt) {
        BackOff(attempt);
        path = PlanPath(path);
    }
    // Asked again because Follow also answers Arrived when the condition ended it. In that case
    // the stick is let go without waiting for a standstill.
    if (until && until()) {
        _game.ReleaseStick();
        return true;
    }
    Stop();
    // The planned path may end short of the goal, so reaching its end is not enough.
    return outcome == Outcome::Arrived && glm::distance(path.back(), OnGround(points.back())) < kWalking.arrivedWithin;
}

std::vector<Vec3> Autoplayer::PlanPath(const std::vector<Vec3>& points) const {
    const GameObject& traveller = IsInCar() ? Car()->Object() : _game.Player().Object();
    PathFinder finder(_game.Get<PhysicsWorld>(), traveller, (IsInCar() ? kDriving : kWalking).clearance);
    std::vector<Vec3> path;
    for (const Vec3 point : points) {
        // Each leg starts where the one before it ended, the first at the player.
        const std::vector<Vec3> leg = finder.Find(path.empty() ? _game.Position() : path.back(), point);
        path.insert(path.end(), leg.begin(), leg.end());
    }
    return path;
}

Autoplayer::Outcome Autoplayer::Follow(std::vector<Vec3>& path, const Until& until, float& secondsLeft) {
    const Gait& gait = IsInCar() ? kDriving : kWalking;
    // The point that the stick aims at slides along the path, and never back.
    Vec3 lure = OnGround(_game.Position());
    Vec3 lastHeadway = lure;
    // Counts the time since the last real headway. Moving more than half a metre starts it again.
    for (float stalled = 0; stalled < kStuckSeconds; stalled += _game.frameSeconds) {
        const Vec3 here = OnGround(_game.Position());
        if (until && until()) return Outcome::Arrived;
        const float speed = IsInCar() ? SpeedOf(*Car()) : 0;
        const float nearEnough = gait.arrivedWithin + speed * kCoastingSeconds;
        // Only the last point can end the move; otherwise a route that passes close to its goal
        // would stop there with bends still ahead. At 10 m/s a car lets go 0.8 + 3.3 = 4.1 metres
        // early and rolls the rest.
        if (path.size() == 1 && glm::distance(here, path.back()) < nearEnough) return Outcome::Arrived;
        if ((secondsLeft -= _game.frameSeconds) < 0) return Outcome::OutOfTime;

        // Keeps the aim a set distance ahead: 2.5 + 3.5 = 6 metres for a car at 10 m/s. If the aim
        // is already farther than that, the amount is negative and it waits for the player to
        // catch up.
        SlideAlong(path, lure, gait.lookAhead + speed * kLookAheadSeconds - glm::distance(here, lure));
        const float metresToGo = glm::distance(here, lure) + LengthOf(lure, path);
        Steer(Normalized(lure - here), std::clamp(metresToGo / gait.slowWithin, kGentlestPush, 1.0f));
        _game.StepFrames(1);

        // A car that is not being driven cannot move, so standing still in it does not count as
        // stuck. The time allowance runs on all the same.
        const bool isHeld = IsInCar() && !Car()->IsDriving();
        if (isHeld || glm::distance(here, lastHeadway) > kStuckWithin) {
            lastHeadway = here;
            stalled = 0;
        }
    }
    return Outcome::Stuck;
}

void Autoplayer::Steer(Vec3 direction, float push) {
    if (IsInCar()) {
        const Vec3 heading = HeadingOf(*Car());
        // A goal straight behind is approached by turning at 80 degrees until the heading has come
        // round.
        const float turn =
            std::clamp(SignedAngle(heading, direction, kUp), -kSharpestTurnDegrees, kSharpestTurnDegrees);
        direction = AngleAxis(turn, kUp) * heading;
        // A light push at an angle is too little throttle to move at all.
        push = std::max(push, std::abs(turn) / kSharpestTurnDegrees);
    }
    _game.PushStick(Vec2(direction.x, direction.z) * push);
}

// On foot there is nothing to undo, and planning again is enough. A car reverses to one side on
// the first attempt and to the other on the next. From the third on it first tries the home
// button, if there is one, and reverses only when that fails.
void Autoplayer::BackOff(int attempt) {
    if (!IsInCar()) return;
    if (attempt > 1 && _game.FindButton("HomeButton") && _game.Tap("HomeButton")) return;
    const Vec3 back = AngleAxis(kBackOffDegrees * (attempt % 2 ? 1.0f : -1.0f), kUp) * HeadingOf(*Car());
    // Pushes the stick directly, since Steer would limit the angle to 80 degrees and drive
    // forwards.
    _game.PushStick(Vec2(back.x, back.z) * kBackOffPush);
    _game.StepSeconds(kBackOffSeconds);
    Stop();
}

void Autoplayer::Stop() {
    _game.ReleaseStick();
    // One frame lets the release take effect before the speed is looked at.
    _game.StepFrames(1);
    _game.StepUntil([this] { return !IsInCar() || SpeedOf(*Car()) < kStandstillSpeed; }, kBrakingSeconds);
}

bool Autoplayer::UsePad(Game::UI::ActionContainer& pad) {
    const Vec3 centre = pad.Transform().Position();
    const Collider& feet = *_game.Player().Object().Get<Collider>();
    // A player already on the pad steps off first, so that walking back counts as a fresh entry.
    if (pad.Collider().Overlaps(feet) && !WalkTo(centre + kOffPad)) return false;

    bool acted = false;
    // Declared after the flag, so it is destroyed before the flag that the handler writes to.
    Scope listening;
    pad.OnInvoke().Subscribe(listening, [&acted] { acted = true; });
    const auto hasActed = [&acted] { return acted; };
    // The walk ends early if the pad acts on the way; otherwise the player stands there for up to
    // 3 seconds while it fills.
    return WalkTo(centre, hasActed) && _game.StepUntil(hasActed, kPadSeconds);
}

bool Autoplayer::GetIn(Game::Objects::Car* car) {
    const auto& owned = _game.Progress().Cars().Items();
    if (!car) car = Car();
    if (!car && !owned.empty()) car = owned.front();
    // Already sitting in the wanted car is a success. Sitting in another one, or having no car at
    // all, is a failure.
    if (!car || IsInCar()) return car && car == Car();

    const Game::Components::CarComponents& parts = car->CarComponents();
    const auto isAtDoor = [&parts] { return parts.CarEnterTrigger().IsTriggered().Value(); };
    // The result is not needed: if the door was not reached, the tap below decides.
    WalkTo(parts.ExitPoint().Position(), isAtDoor);
    return _game.Tap(parts.EnterButton().Button()) && IsInCar();
}

bool Autoplayer::GetOut() {
    if (!IsInCar()) return true;
    Stop();
    // The tap alone proves little, so the state is asked whether the player really got out.
    return _game.Tap(Car()->CarComponents().ExitButton().Button()) && !IsInCar();
}
