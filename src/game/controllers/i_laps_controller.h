#pragma once

#include <cstdint>

#include "engine/reactive/observable.h"
#include "game/forward.h"

namespace Game::Controllers {

struct LapEarning {
    Objects::Car* car;
    std::int64_t amount;
};

/// Pays for the laps that hired drivers complete.
class ILapsController {
public:
    virtual ~ILapsController() = default;

    /// Raised just before the money is added.
    virtual const Observable<LapEarning>& OnCarEarned() const = 0;
    virtual void LapCompleted(Objects::Car& car) = 0;
};

}  // namespace Game::Controllers
