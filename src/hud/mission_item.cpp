/*
 * Presents one activity as either an offer or a refusal. Each setter checks whether the activity
 * can be played, then calls Offer with a reward and a start action, or Refuse with a reason. Both
 * go through SetPlayable, which resets the widgets, so an item can be set again and again without
 * traces of its last state.
 */
#include "hud/mission_item.h"

#include "activities/missions/bonus_mission.h"
#include "activities/missions/mission_take_npc_to_destination.h"
#include "activities/racing/race.h"
#include "activities/racing/racing_hall.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "hud/info_view.h"
#include "hud/missions_view.h"

namespace Game::UI {
namespace {

constexpr const char* kNothingLeft = "Come back later";
constexpr const char* kNoCar = "Buy a new car";

// Switches the label's parent, so that whatever shares the holder with the amount appears and
// disappears with it.
void SetHolderActive(Label& amountText, bool active) {
    amountText.Object().Parent()->SetActive(active);
}

void ShowAmount(Label& amountText, std::int64_t amount) {
    SetHolderActive(amountText, true);
    amountText.SetText(Extensions::NumberExtensions::FormatWithCommas(amount));
}

}  // namespace

MissionItem::MissionItem(const Setup& setup)
    : _rewardLabel(setup.rewardLabel),
      _cashRewardText(setup.cashRewardText),
      _diamondRewardText(setup.diamondRewardText),
      _comeBackLater(setup.comeBackLater),
      _playButton(setup.playButton),
      _busyHint(setup.busyHint) {}

void MissionItem::Inject(Container& container) {
    container.Fill(_gameController, _playerStateController, _infoView, _missionsView, _racingHall);
}

void MissionItem::SetRace(Racing::Race* race) {
    // The car is checked first here, so a player without one is told to buy it even when no race
    // is left. The mission setters check for a missing mission first.
    if (!_playerStateController->CurrentCar()) return Refuse(kNoCar);
    if (!race) return Refuse(kNothingLeft);
    // The race supplies only the amount shown; the racing hall picks what to play at the time of
    // the click.
    Offer(race->WinAmount(), CollectionType::Cash, [this] { _racingHall->PlayNext(); });
}

void MissionItem::SetTakeNpcMission(Missions::MissionTakeNpcToDestination* mission) {
    if (!mission) return Refuse(kNothingLeft);
    if (!_playerStateController->CurrentCar()) return Refuse(kNoCar);
    Offer(mission->RewardAmount(), mission->RewardType(),
          [this, mission] { _gameController->PlayTakeNpcMission(*mission); });
}

void MissionItem::SetBonusMission(Missions::BonusMission* mission) {
    if (!mission) return Refuse(kNothingLeft);
    if (!mission->CanPlay()) return Refuse(kNoCar);
    Offer(mission->RewardAmount(), mission->RewardType(),
          [this, mission] { _gameController->PlayBonusMission(*mission); });
}

void MissionItem::Offer(std::int64_t amount, CollectionType type, std::function<void()> play) {
    // Must come before the amounts, because it hides both holders; only the one matching the
    // reward type is then shown again.
    SetPlayable(true);
    if (type == CollectionType::Cash) ShowAmount(_cashRewardText, amount);
    if (type == CollectionType::Gem) ShowAmount(_diamondRewardText, amount);
    SetButtonAction(std::move(play));
}

void MissionItem::Refuse(std::string reason) {
    // The old listener stays subscribed, but its button is hidden until the next offer replaces
    // it.
    SetPlayable(false);
    _comeBackLater.SetText(std::move(reason));
}

void MissionItem::SetPlayable(bool playable) {
    SetHolderActive(_cashRewardText, false);
    SetHolderActive(_diamondRewardText, false);
    _playButton.Object().SetActive(playable);
    _rewardLabel.Object().SetActive(playable);
    // The reason takes the place of the button and reward label, never appearing beside them.
    _comeBackLater.Object().SetActive(!playable);
}

void MissionItem::SetButtonAction(std::function<void()> action) {
    // Only our own listener is replaced, so that the button keeps its click sound.
    _playListener.Dispose();
    _playListener = _playButton.OnClick().Subscribe(*this, [this, action = std::move(action)] {
        // A second tap while the panel slides away must not start a second activity.
        if (!_missionsView->IsVisible()) return;
        _missionsView->Hide();
        if (!_gameController->CanStartActivity()) _infoView->SetText(_busyHint);
        action();
    });
}

}  // namespace Game::UI
