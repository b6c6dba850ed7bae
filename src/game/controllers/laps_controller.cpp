/*
 * Pays for a completed lap by announcing the driver's earning and then adding it to the cash
 * balance.
 */
#include "game/controllers/laps_controller.h"

#include "activities/drivers/driver.h"
#include "foundation/managers/i_balance_manager.h"
#include "game/objects/car.h"

namespace Game::Controllers {

void LapsController::Inject(Container& container) {
    container.Fill(_balanceManager);
}

void LapsController::LapCompleted(Objects::Car& car) {
    // The car must have a driver. The amount is read once, so the announcement and the payment
    // agree.
    const std::int64_t amount = car.Driver()->Earning();
    _onCarEarned.Execute({&car, amount});
    _balanceManager->AddBalanceByCollection(amount, CollectionType::Cash);
}

}  // namespace Game::Controllers
