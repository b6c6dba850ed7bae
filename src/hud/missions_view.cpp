/*
 * Drives the missions panel: opening fires the intro trigger and then asks the game controller
 * afresh what each row offers, while closing only fires the hide trigger and leaves the rows'
 * content alone.
 */
#include "hud/missions_view.h"

#include "engine/tween/animator.h"
#include "game/controllers/i_game_controller.h"
#include "hud/animated_view.h"
#include "hud/mission_item.h"

namespace Game::UI {

void MissionsView::Inject(Container& container) {
    container.Fill(_gameController);
}

void MissionsView::Show() {
    _isVisible = true;
    _animator.SetTrigger(AnimatedView::Intro);
    SetupMissions();
}

void MissionsView::Hide() {
    _isVisible = false;
    _animator.SetTrigger(AnimatedView::HideTrigger);
}

void MissionsView::Toggle() {
    _isVisible ? Hide() : Show();
}

void MissionsView::SetupMissions() {
    // Binds by position, and the rows share one type, so a reordered array would still compile.
    const auto [raceRow, taxiRow, bonusRow] = _items;
    taxiRow->SetTakeNpcMission(_gameController->NextDrivingMission());
    raceRow->SetRace(_gameController->NextRace());
    bonusRow->SetBonusMission(_gameController->NextBonusMission());
}

}  // namespace Game::UI
