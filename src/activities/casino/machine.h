#pragma once

#include <cstdint>
#include <vector>

#include "activities/casino/symbol.h"
#include "foundation/services/on_its_way.h"
#include "foundation/services/record_traits.h"
#include "game/forward.h"

namespace Engine {
class AppLifecycle;
}

namespace Game::Casino {

class Reel;

/// The slot machine. A spin is paid for, its outcome drawn at once from a weighted table, and paid when the reels
/// have stopped on it. A second press only stops them sooner. A win is stored from the moment it is drawn, so that a
/// game killed while the reels turn pays it at the next start.
class Machine final : public Component {
public:
    using SymbolData = Casino::SymbolData;

    struct PayoutData {
        /// For each reel, the symbol that it stops on.
        std::vector<int> Indices;
        int Weight = 0;
        Collection::CollectionType CollectionType = Collection::CollectionType::Cash;
        std::int64_t Amount = 0;
        /// The car template that is won, or -1.
        int CarIndex = -1;
    };

    /// A win that has been drawn and not yet paid.
    struct Winnings {
        Collection::CollectionType Type = Collection::CollectionType::Cash;
        std::int64_t Amount = 0;
        int CarIndex = -1;

        template <class Fields>
        void Describe(Fields& field) {
            field("Type", Type, Services::kEssential);
            field("Amount", Amount);
            field("CarIndex", CarIndex, Services::kEssential);
        }
    };

    struct Setup {
        CollectionType spinCollectionType;
        std::int64_t spinPrice;
        FeedbackPlayer* spinClickPlayer = nullptr;
        Engine::Transform& carPoint;
        UI::ActionContainer& spinActionContainer;
        std::vector<SymbolData> symbols;
        /// At least three, from the left.
        std::vector<Reel*> reels;
        /// At least one has a weight above 0.
        std::vector<PayoutData> payouts;
    };

    explicit Machine(Setup setup);

    const std::vector<SymbolData>& Symbols() const { return _symbols; }
    const std::vector<PayoutData>& Payouts() const { return _payouts; }

    /// A press of the spin or the stop button.
    void Spin();
    SymbolData GetRandomSymbol();
    void OnComplete(const PayoutData& payout);

private:
    void Inject(Container& container) override;
    void Start() override;
    void ShowControls();
    const PayoutData& DrawOutcome();
    void FinishSpin();
    void StoreWinnings(const PayoutData& outcome);
    void Pay(const Winnings& winnings);

    CollectionType _spinCollectionType;
    std::int64_t _spinPrice;
    FeedbackPlayer* _spinClickPlayer;
    Engine::Transform& _carPoint;
    UI::ActionContainer& _spinActionContainer;
    std::vector<SymbolData> _symbols;
    std::vector<Reel*> _reels;
    std::vector<PayoutData> _payouts;

    Controllers::ICarsController* _carsController = nullptr;
    IBalanceManager* _balanceManager = nullptr;
    Skills::ISkillsController* _skillsController = nullptr;
    UI::GameUI* _gameUI = nullptr;
    const SceneList<Collection::BurstAnimation>* _burstAnimations = nullptr;
    AppLifecycle* _appLifecycle = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    using Stored = Services::OnItsWay<Winnings>;
    /// The win of the spin under way.
    Stored _stored;

    bool _isSpinning = false;
    bool _isStopping = false;
};

}  // namespace Game::Casino
