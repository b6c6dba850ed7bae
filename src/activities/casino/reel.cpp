/*
 * Scrolls the strip in repeated passes and lands it on a symbol chosen before the turn began. Spin
 * eases through a first pass, then TurnFreely loops at an even speed and each loop ends in
 * OnPassEnd. Stop, called by the timer or the machine, only changes flags; the following passes
 * bring in the end symbol and call Finish, which can also be called directly to cut them short.
 * Init must come before Spin, because the random pictures come from the machine.
 */
#include "activities/casino/reel.h"

#include <utility>

#include "activities/casino/machine.h"
#include "engine/reactive/scheduler.h"
#include "engine/tween/tweener.h"

namespace Game::Casino {
namespace {

constexpr float kAutoStopSeconds = 5;
constexpr float kFirstPassSpeed = 5;
constexpr float kFullSpeed = 7;
constexpr std::size_t kIncoming = 1;

}  // namespace

Reel::Reel(Setup setup)
    : _symbols(std::move(setup.symbols)), _visibleSymbols(std::move(setup.visibleSymbols)), _endY(setup.endY) {}

void Reel::Init(Machine& machine, const SymbolData& symbol) {
    _machine = &machine;
    _visibleSymbols[0]->Init(symbol);
    SetRandomSymbols();
}

void Reel::Spin(const SymbolData& endSymbol, std::function<void()> onCompleted) {
    if (_isSpinning || _isStopping) return;
    _isSpinning = true;
    _endSymbolPlaced = false;
    _endSymbol = endSymbol;
    _onCompleted = std::move(onCompleted);
    _stopDisposable = Timers().Timer(kAutoStopSeconds).Subscribe(*this, [this] { Stop(); });
    Tweens().LocalMoveY(Transform(), _endY, kFirstPassSpeed).SetSpeedBased().SetEase(Ease::InSine).OnComplete([this] {
        Rewind();
        SwapSymbols();
        SetRandomSymbols();
        TurnFreely();
    });
}

void Reel::Stop() {
    // Otherwise, after a stop at 1 second and a new spin at 3, the old timer would stop that spin
    // at 5.
    _stopDisposable.Dispose();
    if (!_isSpinning) return;
    _isSpinning = false;
    _isStopping = true;
}

void Reel::Finish() {
    Stop();
    // The flag drops before the callback runs, so a spin completes once and the callback finds the
    // reel at rest.
    if (!std::exchange(_isStopping, false)) return;
    Tweens().Kill(Transform());
    Rewind();
    _visibleSymbols[0]->Init(_endSymbol);
    if (_onCompleted) _onCompleted();
}

void Reel::SetRandomSymbols() {
    _symbols[kIncoming]->Init(_machine->GetRandomSymbol());
}

void Reel::SwapSymbols() {
    _visibleSymbols[0]->Swap(*_symbols[kIncoming]);
}

void Reel::TurnFreely() {
    Tweens()
        .LocalMoveY(Transform(), _endY, kFullSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .OnStepComplete([this] { OnPassEnd(); });
}

void Reel::OnPassEnd() {
    SwapSymbols();
    // A stop during pass 4 loads the end symbol when that pass ends, and pass 5 scrolls it into
    // the window. Returning here keeps a random picture from replacing it.
    if (_isStopping && !_endSymbolPlaced) {
        _symbols[kIncoming]->Init(_endSymbol);
        _endSymbolPlaced = true;
        return;
    }
    SetRandomSymbols();
    if (_endSymbolPlaced) Finish();
}

void Reel::Rewind() {
    const Vec3 position = Transform().LocalPosition();
    Transform().SetLocalPosition({position.x, 0, position.z});
}

}  // namespace Game::Casino
