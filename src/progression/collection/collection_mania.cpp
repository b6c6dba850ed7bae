/*
 * Runs the station as a cycle of ready, showering and cooling down. The pad starts a shower, its
 * end starts the cool-down, and the end of that makes the pad ready again. The end of the
 * cool-down is kept as a point in time, so Start can tell where the cycle stands. Both timed
 * states share one countdown and its counter, so only one may run at a time.
 */
#include "progression/collection/collection_mania.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/platform/wall_clock.h"
#include "engine/reactive/scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/services/i_prefs_service.h"
#include "game/controllers/i_game_controller.h"
#include "hud/action_container.h"
#include "progression/collection/collection_object.h"

namespace Game::Collection {
namespace {

constexpr double kShowerSeconds = 30;
/// The pick-ups are out of sight by then, and have not yet returned to their places.
constexpr double kSunkenAfterSeconds = 0.8;

std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::string HoursMinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{}", seconds / 3600, MinutesAndSeconds(seconds));
}

}  // namespace

CollectionMania::CollectionMania(const Setup& setup)
    : ObjectWithDestinationArrow(setup.destinationArrow),
      _id(setup.id),
      _seconds(setup.seconds),
      _actionContainer(setup.actionContainer),
      _timerText(setup.timerText),
      _moneysContainer(setup.moneysContainer) {}

void CollectionMania::Inject(Container& container) {
    container.Fill(_prefsService, _gameController, _clock);
}

void CollectionMania::Start() {
    if (_id.empty()) _id = Name();
    _timeRepo = _prefsService->Load<::Data::SerializedDateTime>(_id);
    _actionContainer.OnInvoke().Subscribe(*this, [this] { StartCollection(); });
    // This handler stores the time without the check in Save, so a shower started during the
    // introduction is kept once a mission completes.
    _gameController->OnMissionComplete().Subscribe(*this, [this] { _prefsService->Save(_id, _timeRepo); });
    UpdateState();
}

bool CollectionMania::IsReady() const {
    return _actionContainer.Collider().Enabled();
}

void CollectionMania::UpdateState() {
    if (_timeRepo.Value() < _clock->Now()) {
        SetReady();
    } else {
        // A shower is not resumed: a station loaded in the middle of one goes straight to cooling
        // down.
        StartTimer();
    }
}

void CollectionMania::SetReady() {
    _timerText.SetText("Collect");
    _actionContainer.SetEnabled(true);
}

void CollectionMania::StartCollection() {
    _moneysContainer.SetActive(true);
    _actionContainer.SetEnabled(false);
    if (_collectionObjects.empty()) _collectionObjects = _moneysContainer.GetAllInChildren<CollectionObject>();
    for (CollectionObject* pickup : _collectionObjects) pickup->Jump(_actionContainer.Transform().Position());

    // The cool-down counts from the start of the shower. With _seconds at 600, 570 are left when
    // the 30 seconds of shower are over.
    _timeRepo.SetValue(_clock->Now().AddSeconds(_seconds));
    Save();
    StartCollectionCountDown();
    _onActivate.Execute();
}

void CollectionMania::StartCollectionCountDown() {
    CountDown(kShowerSeconds, MinutesAndSeconds, [this] { EndCollection(); });
}

void CollectionMania::EndCollection() {
    for (CollectionObject* pickup : _collectionObjects) pickup->Hide();
    // Sinking takes a full second, so the container goes inactive at 0.8 with the pick-ups still
    // on their way down, and their return is not seen.
    Timers().Timer(kSunkenAfterSeconds).Subscribe(*this, [this] { _moneysContainer.SetActive(false); });
    StartTimer();
}

void CollectionMania::StartTimer() {
    _actionContainer.SetEnabled(false);
    // A device clock that was set back must not lock the station for longer than a whole cool-down.
    const double left = std::clamp<double>(_timeRepo.Value() - _clock->Now(), 0, _seconds);
    CountDown(left, HoursMinutesAndSeconds, [this] { SetReady(); });
}

void CollectionMania::CountDown(double seconds, std::string (*format)(int), std::function<void()> onOver) {
    // Rounded up: 12.4 seconds start the counter at 13, and the first tick shows 12 with 11.4
    // left.
    _timeSpan = static_cast<int>(std::ceil(seconds));
    const Subscription ticks =
        Timers().Interval(1).Subscribe(*this, [this, format] { _timerText.SetText(format(--_timeSpan)); });
    Timers().Timer(seconds).Subscribe(*this, [ticks, onOver = std::move(onOver)] {
        // The ticks stop first. Otherwise they could write over the text that onOver sets, and
        // count down the _timeSpan of a countdown it starts.
        ticks.Dispose();
        onOver();
    });
}

void CollectionMania::Save() {
    if (_gameController->IntroMissionsCompleted()) _prefsService->Save(_id, _timeRepo);
}

}  // namespace Game::Collection
