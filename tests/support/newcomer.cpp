/*
 * Plays by reacting to what the screen shows, one small move at a time, until a condition holds or
 * time runs out. Each move looks afresh, in a fixed order: a screen to answer, a race to drive, a
 * button to tap, a goal to approach. Longer moves get the caller's condition passed down, so they
 * can stop as soon as it holds.
 */
#include "support/newcomer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/car.h"
#include "game/objects/destination_arrow.h"
#include "hud/action_container.h"
#include "hud/arrow_view.h"
#include "hud/car_enter_trigger.h"
#include "hud/object_button.h"
#include "support/pastimes.h"
#include "support/scene_search.h"

using namespace Engine;
using Game::Objects::DestinationArrow;

namespace {

constexpr float kIntroductionSeconds = 900;
constexpr float kGlanceSeconds = 0.2f;
/// A marker hangs this near the pad that it marks.
constexpr float kMarkerReach = 3;

}  // namespace

bool Newcomer::PlayUntil(const Autoplayer::Until& done, float seconds) {
    const FrameTime& time = _game.Get<FrameTime>();
    // The condition is checked before the deadline, so reaching it in the last move still counts.
    // A move isn't cut off by the deadline and may overrun it.
    for (const double deadline = time.Now() + seconds; !done();) {
        if (time.Now() > deadline) return false;
        Act(done);
    }
    return true;
}

bool Newcomer::PlayIntroduction() {
    return PlayUntil([this] { return _game.Progress().IntroMissionsCompleted(); }, kIntroductionSeconds);
}

void Newcomer::Act(const Autoplayer::Until& done) {
    // An open screen comes before everything else, and answering it is the whole move, because
    // what lies behind may have changed.
    if (AnswerScreen()) return;
    if (_game.Progress().IsRacing().Value()) {
        Pastimes(_player).DriveTheCourse(done);
    } else if (const Button* button = HintedButton()) {
        _game.Tap(*button);
    } else if (const DestinationArrow* goal = Goal()) {
        Approach(*goal, done);
    }
    // The stick is let go between two moves, so a pause here would brake at every corner of a route.
    _game.StepUntil([&] { return done() || (_player.IsInCar() && Goal()); }, kGlanceSeconds);
    // In a car with a goal the wait above can end at once. This frame makes the clock advance in
    // any case, so PlayUntil gets to its deadline even when nothing else can be done.
    _game.StepFrames(1);
}

bool Newcomer::AnswerScreen() {
    for (const char* name : {"Continue", "Mall", "Take", "Home"}) {
        if (_game.FindButton(name)) return _game.Tap(name);
    }
    return false;
}

const Button* Newcomer::HintedButton() const {
    for (const ReachableButton& each : _game.Get<CanvasSystem>().ReachableButtons()) {
        const auto* floating = each.button->Object().GetInParents<Game::UI::ObjectButton>();
        // A button may float without having an arrow, and an arrow may exist without being shown.
        if (floating && floating->Arrow() && floating->Arrow()->IsActive()) return each.button;
    }
    return nullptr;
}

const DestinationArrow* Newcomer::Goal() const {
    // The navigation arrow's goal outranks the markers, of which the nearest visible one is taken.
    if (const DestinationArrow* goal = _game.Goal()) return goal;
    std::vector<DestinationArrow*> markers = AllActive<DestinationArrow>(_game.Scene());
    std::erase_if(markers, [](const DestinationArrow* marker) { return !marker->Renderer().IsVisible(); });
    return NearestTo(_game.Position(), markers);
}

void Newcomer::Approach(const DestinationArrow& goal, const Autoplayer::Until& done) {
    const Vec3 point = goal.Transform().Position();
    auto* pad = NearestTo(point, AllActive<Game::UI::ActionContainer>(_game.Scene()));
    const auto& arrow = _game.Get<Game::UI::ArrowView>();
    // The destination is copied at the start, so a change means that the game has gone on to its
    // next step and this goal is out of date.
    const auto hasMovedOn = [&, shown = arrow.Destination()] { return done() || arrow.Destination() != shown; };

    if (auto* car = goal.Object().GetInParents<Game::Objects::Car>()) {
        const auto isAtDoor = [&] {
            return hasMovedOn() || car->CarComponents().CarEnterTrigger().IsTriggered().Value();
        };
        _player.WalkTo(car->CarComponents().ExitPoint().Position(), isAtDoor);
        // The walk also ends when the goal has moved on, and then the car is no longer wanted.
        if (!hasMovedOn()) _player.GetIn(car);
    } else if (goal.Object().Parent()->Name() == "DriverMarker") {
        // Coming close can bring up the driver's button. The walk stops there, and the next move
        // taps it.
        if (_errands.GoNear(point)) _player.WalkTo(point, [&] { return hasMovedOn() || HintedButton(); });
    } else if (glm::distance(pad->Transform().Position(), point) < kMarkerReach) {
        // A pad 2 m from the goal is what the marker means; with the nearest one 5 m away, the
        // goal is a place to drive to.
        _errands.UsePad(*pad);
    } else if (_player.GetIn()) {
        _player.DriveTo(point, hasMovedOn);
    }
}
