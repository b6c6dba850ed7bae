#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/texture.h"
#include "engine/reactive/command.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Engine {
class PhysicsWorld;
}

namespace Game::UI {

/// A pad on the ground: stand on it until it fills, and it charges its price. It shares its object with its zone.
/// Whatever already stands on it when the town loads, as a player or a car restored there does, must leave before the
/// pad answers it; a pad that first appears later answers whoever it appears under.
class ActionContainer final : public Component {
public:
    struct Setup {
        /// Each icon is on an object of its own, which Init activates.
        Image& iconRawImage;
        Image& iconImage;
        Image& progressImage;
        Label& priceText;
        Label& bottomText;
        Engine::Collider& collider;
        /// Fills even for a player who can't pay.
        bool noPrice = false;
        /// Takes the price when full. Otherwise charging is the owner's business.
        bool autoCharge = true;
    };

    explicit ActionContainer(const Setup& setup);
    void Inject(Container& container) override;

    /// Sets the price and shows it. A pad priced in anything but a currency never fills.
    void Init(std::int64_t price, CollectionType type);
    void Init(std::shared_ptr<const Texture> texture, std::int64_t price, CollectionType type);
    void Init(const Sprite& sprite, std::int64_t price, CollectionType type);

    /// Hiding the pad, like disabling it, drops a fill that is under way.
    void SetActive(bool active);
    /// Switches the zone, not this component: a disabled pad is seen but ignores the player.
    void SetEnabled(bool enable);
    /// Replaces the price on the pad, without changing what it charges.
    void SetFirstText(std::string text);
    void SetBottomText(std::string text);
    /// A further condition, asked when the player steps on.
    const std::function<bool()>& CheckFunction() const { return _checkFunction; }
    void SetCheckFunction(std::function<bool()> check) { _checkFunction = std::move(check); }

    Engine::Collider& Collider() const { return _collider; }
    Label& PriceText() const { return _priceText; }

    /// The pad has filled and is paid for.
    const Observable<>& OnInvoke() const { return _onInvoke; }
    /// Anything at all has left the zone.
    const Observable<>& OnExit() const { return _onExit; }

private:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;

    bool MayFill() const;
    void StartFill();
    void StopFill();
    void Filled();
    /// Whether it stood here when the town loaded, and has not left since.
    bool WasAlreadyHere(const Engine::Collider& visitor) const;
    /// A zone that is off never hears anybody leave.
    void Forget();

    Image& _iconRawImage;
    Image& _iconImage;
    Image& _progressImage;
    Label& _priceText;
    Label& _bottomText;
    Engine::Collider& _collider;
    bool _noPrice;
    bool _autoCharge;
    CollectionType _collectionType = CollectionType::Cash;
    std::int64_t _price = 0;
    std::function<bool()> _checkFunction;
    Command<> _onInvoke, _onExit;
    /// The player stood here when the town loaded, and has not stepped off since. The player may not be walking yet,
    /// so their collider is not among those below.
    bool _ignoresPlayer = false;
    /// The cars, or anything else solid, that stood here when the town loaded, until each has left.
    std::vector<Handle<Engine::Collider>> _alreadyHere;

    IBalanceManager* _balanceManager = nullptr;
    Controllers::IPlayerStateController* _stateController = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    InfoView* _infoView = nullptr;
    Objects::Player* _player = nullptr;
    Engine::PhysicsWorld* _physics = nullptr;
};

}  // namespace Game::UI
