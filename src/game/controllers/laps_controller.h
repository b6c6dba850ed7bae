#pragma once

#include "engine/di/container.h"
#include "engine/reactive/command.h"
#include "game/controllers/i_laps_controller.h"

namespace Game::Controllers {

/// Pays the driver's earning in cash for every lap, announcing it first.
class LapsController final : public ILapsController {
public:
    void Inject(Container& container);

    const Observable<LapEarning>& OnCarEarned() const override { return _onCarEarned; }
    void LapCompleted(Objects::Car& car) override;

private:
    IBalanceManager* _balanceManager = nullptr;
    Command<LapEarning> _onCarEarned;
};

}  // namespace Game::Controllers
