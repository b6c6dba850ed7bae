/*
 * Joins the spin pad, the HUD buttons and the reels into one cycle kept by two flags. Invoking the
 * pad shows the controls, and both buttons lead to Spin, which tells a start from a stop by
 * _isSpinning and _isStopping. The drawn payout goes out to the reels as one symbol each and comes
 * back through a single reel's callback to OnComplete, which lowers the flags and calls Pay.
 * Inject must have filled the services before Start, since Start may already pay a win left in the
 * store.
 */
#include "activities/casino/machine.h"

#include "activities/casino/reel.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/scene/game_object.h"
#include "engine/tween/feedback_player.h"
#include "engine/ui/button.h"
#include "foundation/extensions/array_extensions.h"
#include "foundation/managers/i_balance_manager.h"
#include "game/controllers/i_cars_controller.h"
#include "game/controllers/i_game_controller.h"
#include "hud/action_container.h"
#include "hud/game_ui.h"
#include "progression/collection/burst_animation.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Casino {
namespace {

// Counted from 0, so the third reel's callback ends the spin. This is why at least three reels are
// needed: without this one OnComplete would not be reached and _isSpinning would stay set.
constexpr std::size_t kDecidingReel = 2;
constexpr Vec3 kPrizeCarRotation{0, 90, 0};

std::string ProblemOf(const Machine::Winnings& winnings) {
    if (winnings.Amount < 0) return "is negative";
    // The type matters only when there is money to pay, so a win of just a car passes with
    // whatever type it has.
    if (winnings.Amount > 0 && !Collection::IsCurrency(winnings.Type)) return "is paid in no currency";
    if (winnings.CarIndex < -1) return "names no car";
    return {};
}

}  // namespace

Machine::Machine(Setup setup)
    : _spinCollectionType(setup.spinCollectionType),
      _spinPrice(setup.spinPrice),
      _spinClickPlayer(setup.spinClickPlayer),
      _carPoint(setup.carPoint),
      _spinActionContainer(setup.spinActionContainer),
      _symbols(std::move(setup.symbols)),
      _reels(std::move(setup.reels)),
      _payouts(std::move(setup.payouts)),
      _stored(Services::OnItsWayKeys::kSlotMachineWinnings, ProblemOf, Stored::Form::One) {}

void Machine::Inject(Container& container) {
    container.Fill(_carsController, _balanceManager, _skillsController, _gameUI, _burstAnimations, _appLifecycle,
                   _gameController);
    _stored.Inject(container);
    // During the introduction the price of the spin is not stored either.
    _stored.StoreOnlyWhile([this] { return _gameController->IntroMissionsCompleted(); });
}

void Machine::Start() {
    if (const std::vector<Winnings> won = _stored.Collect(); !won.empty()) {
        // The record is cleared before the payment, here and in OnComplete, so that it is not left
        // behind to be paid a second time.
        _stored.Clear();
        for (const Winnings& winnings : won) Pay(winnings);
    }
    for (Reel* reel : _reels) reel->Init(*this, GetRandomSymbol());
    _spinActionContainer.OnInvoke().Subscribe(*this, [this] { ShowControls(); });
    _spinActionContainer.OnExit().Subscribe(*this, [this] { _gameUI->SpinButton().Object().SetActive(false); });
    _spinActionContainer.Init(_spinPrice, _spinCollectionType);
    // A spin that is paid for pays out before the game goes away.
    _appLifecycle->OnPaused().Subscribe(*this, [this] { FinishSpin(); });
    _appLifecycle->OnClosing().Subscribe(*this, [this] { FinishSpin(); });
}

void Machine::ShowControls() {
    _gameUI->SpinButton().Object().SetActive(true);
    for (Button* button : {&_gameUI->SpinButton(), &_gameUI->StopButton()}) {
        // The pad can be invoked again and again. With two subscriptions on a button, one press
        // would call Spin twice: the first call would start the reels and the second would stop
        // them.
        button->OnClick().RemoveAllListeners();
        button->OnClick().Subscribe(*this, [this] { Spin(); });
    }
}

void Machine::Spin() {
    if (_spinClickPlayer) _spinClickPlayer->Play();
    if (_isStopping) return;
    if (_isSpinning) {
        _isStopping = true;
        for (Reel* reel : _reels) reel->Stop();
        return;
    }
    if (!_balanceManager->Buy(_spinPrice, _spinCollectionType)) return;
    _skillsController->UnlockSkills({Skills::SkillId::Playing});
    _isSpinning = true;
    _gameUI->StopButton().Object().SetActive(true);

    // The reference points into _payouts, which does not change after construction, so the reels'
    // callbacks can hold it until they come to rest.
    const PayoutData& outcome = DrawOutcome();
    StoreWinnings(outcome);
    for (std::size_t i = 0; i < _reels.size(); ++i) {
        // Indices needs an entry for each reel, and each entry must be a valid index into
        // _symbols. Every reel reports its end, but only the deciding one passes it on, so a spin
        // pays once.
        _reels[i]->Spin(_symbols[outcome.Indices[i]], [this, i, &outcome] {
            if (i == kDecidingReel) OnComplete(outcome);
        });
    }
}

SymbolData Machine::GetRandomSymbol() {
    return Extensions::ArrayExtensions::RandomElement(_symbols, Random());
}

const Machine::PayoutData& Machine::DrawOutcome() {
    std::vector<const PayoutData*> tickets;
    // Each payout gets as many tickets as its weight: weights 1 and 3 make four tickets, so the
    // second is drawn three times in four. A weight of 0 is never drawn.
    for (const PayoutData& payout : _payouts) tickets.insert(tickets.end(), payout.Weight, &payout);
    Extensions::ArrayExtensions::Shuffle(tickets);
    return *Extensions::ArrayExtensions::RandomElement(tickets, Random());
}

// Finish runs a reel's callback before it returns, so a spin under way has been paid by the end of
// this loop.
void Machine::FinishSpin() {
    for (Reel* reel : _reels) reel->Finish();
}

void Machine::StoreWinnings(const PayoutData& outcome) {
    // Index 0 is a real car, so an outcome with amount 0 and car 0 is still stored.
    if (outcome.Amount <= 0 && outcome.CarIndex < 0) return;
    _stored.Store(std::vector{Winnings{outcome.CollectionType, outcome.Amount, outcome.CarIndex}});
}

void Machine::OnComplete(const PayoutData& payout) {
    _isSpinning = false;
    _isStopping = false;
    _gameUI->StopButton().Object().SetActive(false);
    _stored.Clear();
    Pay({payout.CollectionType, payout.Amount, payout.CarIndex});
}

void Machine::Pay(const Winnings& winnings) {
    // Car and money are checked separately, so one win can pay both.
    if (winnings.CarIndex >= 0) {
        _carsController->AddCar({.Index = winnings.CarIndex,
                                 .Actions = {Data::CarAction::Drive, Data::CarAction::Park},
                                 .Position = _carPoint.Position(),
                                 .Rotation = kPrizeCarRotation});
    }
    if (winnings.Amount > 0) {
        _balanceManager->AddBalanceByCollection(winnings.Amount, winnings.Type);
        Collection::PlayBurst(*_burstAnimations, winnings.Type, Transform().Position());
    }
}

}  // namespace Game::Casino
