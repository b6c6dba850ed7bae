/*
 * Tests for the internet at the start and, if that fails, once a second until the first success.
 */
#include "foundation/managers/connection_manager.h"

namespace Common::Managers {
namespace {

constexpr double kPollSeconds = 1;

}  // namespace

void ConnectionManager::Initialize() {
    _available.Set(_device->IsInternetReachable());
    if (!_available.Value())
        _checkDisposable = _timers->Interval(kPollSeconds).Subscribe(_lifetime, [this] { Poll(); });
    _initialized = true;
}

void ConnectionManager::Poll() {
    if (!_device->IsInternetReachable()) return;
    _available.Set(true);
    // Ends the polling, so what follows happens at most once.
    _checkDisposable.Dispose();
    // A time service that already has its time is left alone.
    if (!_timeService->TimeSet().Value()) _timeService->Initialize();
}

}  // namespace Common::Managers
