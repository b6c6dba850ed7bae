/*
 * Starts the town from a save, records what analytics reports as short lines of text, and gives
 * tests a few moves that drive the real controls. Begin writes the save and hands over to
 * ComeBack, which does the set-up that each start needs anew.
 */
#include "activities/activity_fixture.h"

#include <fmt/core.h>

#include "engine/platform/analytics.h"
#include "game/controllers/i_cars_controller.h"

using namespace Engine;

namespace {

std::string Describe(const Analytics::Event& event) {
    if (event.kind == Analytics::Event::Kind::LevelStarted) return event.level + " started";
    return fmt::format("{} {} {:.0f}", event.level, event.completed ? "completed" : "failed", event.score);
}

}  // namespace

void ActivityFixture::Begin(const SavedGame& save) {
    WriteSave(save);
    ComeBack();
}

void ActivityFixture::ComeBack() {
    Start();
    Scene().Find("Streets")->SetActive(false);
    // Drops the lines of an earlier start, so that tests can compare the whole list.
    reports.clear();
    Get<Analytics>().OnReported().Subscribe(
        lifetime, [this](const Analytics::Event& event) { reports.push_back(Describe(event)); });
}

float ActivityFixture::Distance(const Component& a, const Component& b) {
    const Vec3 way = a.Transform().Position() - b.Transform().Position();
    // Measured over the ground only: a difference in height does not count.
    return glm::length(Vec2(way.x, way.z));
}

bool ActivityFixture::ParkIn(Game::Objects::Parking& bay) {
    // The drive is over once the bay holds the player's own car; another car in it does not count.
    return player.DriveTo(bay.Transform().Position(), [&] { return bay.Car().Value() == player.Car(); });
}

bool ActivityFixture::ReceiveCar(std::string_view choice) {
    Get<Game::Controllers::ICarsController>().AddCar({.Index = 1});
    return Tap(choice);
}

bool ActivityFixture::CarAnswersTheStick() {
    const Vec3 start = Position();
    // Pushes the way the car already faces, so it need not turn first.
    const Vec3 ahead = player.Car()->Transform().Rotation() * kForward;
    PushStick({ahead.x, ahead.z});
    StepSeconds(0.6f);
    ReleaseStick();
    StepSeconds(1);
    return player.DistanceTo(start) > 1;
}
