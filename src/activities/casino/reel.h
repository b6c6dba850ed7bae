#pragma once

#include <functional>
#include <vector>

#include "activities/casino/symbol.h"
#include "engine/reactive/subscription.h"

namespace Game::Casino {

class Machine;

/// One reel: a strip of two symbols that slides by one, jumps back, and hands the incoming picture to the window.
class Reel final : public Component {
public:
    struct Setup {
        /// The strip. The second is the one that scrolls in.
        std::vector<Symbol*> symbols;
        /// The first is the one in the window.
        std::vector<Symbol*> visibleSymbols;
        /// The local height at which a pass ends.
        float endY;
    };

    explicit Reel(Setup setup);

    const Symbol& WindowSymbol() const { return *_visibleSymbols[0]; }

    void Init(Machine& machine, const SymbolData& symbol);
    /// Turns until it is stopped or its time is up, then calls `onCompleted` with `endSymbol` in the window.
    void Spin(const SymbolData& endSymbol, std::function<void()> onCompleted);
    void Stop();
    /// Ends a spin on the spot, with its end symbol in the window. Does nothing for a reel at rest.
    void Finish();
    void SetRandomSymbols();
    void SwapSymbols();

private:
    void TurnFreely();
    void OnPassEnd();
    void Rewind();

    std::vector<Symbol*> _symbols;
    std::vector<Symbol*> _visibleSymbols;
    float _endY;
    Subscription _stopDisposable;
    Machine* _machine = nullptr;
    bool _isSpinning = false;
    bool _isStopping = false;
    bool _endSymbolPlaced = false;
    SymbolData _endSymbol;
    std::function<void()> _onCompleted;
};

}  // namespace Game::Casino
