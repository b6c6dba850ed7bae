/*
 * Runs a pad that fills while the player stands on it and then fires its command. Entering the
 * zone checks the conditions and starts a tween; its completion charges the price, if the pad does
 * so itself, and tells the listeners. Leaving, disabling or hiding the pad kills the tween and
 * empties the image. Visitors noted in Start are ignored until they have left once.
 */
#include "hud/action_container.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/managers/i_balance_manager.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/player.h"
#include "hud/info_view.h"
#include "hud/visitors.h"

namespace Game::UI {
namespace {

constexpr float kFillSeconds = 2;

}  // namespace

ActionContainer::ActionContainer(const Setup& setup)
    : _iconRawImage(setup.iconRawImage),
      _iconImage(setup.iconImage),
      _progressImage(setup.progressImage),
      _priceText(setup.priceText),
      _bottomText(setup.bottomText),
      _collider(setup.collider),
      _noPrice(setup.noPrice),
      _autoCharge(setup.autoCharge) {}

void ActionContainer::Inject(Container& container) {
    container.Fill(_balanceManager, _stateController, _gameController, _infoView, _player, _physics);
}

void ActionContainer::Init(std::int64_t price, CollectionType type) {
    _price = price;
    _collectionType = type;
    // The other Init overloads end here too, so a text from SetFirstText lasts only if it is set
    // after Init.
    _priceText.SetText(Extensions::NumberExtensions::FormatWithIcon(price, type));
}

void ActionContainer::Init(std::shared_ptr<const Texture> texture, std::int64_t price, CollectionType type) {
    _iconRawImage.Object().SetActive(true);
    // A null texture clears the icon with an empty sprite.
    _iconRawImage.SetSprite(texture ? Sprite::Whole(std::move(texture)) : Sprite{});
    Init(price, type);
}

void ActionContainer::Init(const Sprite& sprite, std::int64_t price, CollectionType type) {
    _iconImage.Object().SetActive(true);
    _iconImage.SetSprite(sprite);
    Init(price, type);
}

void ActionContainer::SetActive(bool active) {
    Object().SetActive(active);
}

void ActionContainer::SetEnabled(bool enable) {
    _collider.SetEnabled(enable);
    if (!enable) Forget();
}

void ActionContainer::SetFirstText(std::string text) {
    _priceText.SetText(std::move(text));
}

void ActionContainer::SetBottomText(std::string text) {
    _bottomText.SetText(std::move(text));
}

void ActionContainer::Start() {
    // A player restored standing here has not walked on, and must not buy by accident; nor has a car restored here
    // driven on, to be asked to let its driver out. A pad that first appears later, under somebody's feet, has come to
    // them as if they had stepped on, and its zone greets them.
    if (!_collider.Enabled() || _gameController->IsReady().Value()) return;
    _ignoresPlayer = _player->StandsIn(_collider);
    const LayerMask met = _physics->LayersMetBy(Object().Layer());
    for (Engine::Collider* solid : _physics->SolidsIn(_collider.WorldVolume(), met)) _alreadyHere.emplace_back(solid);
}

void ActionContainer::OnDisable() {
    Forget();
}

void ActionContainer::OnTriggerEnter(Engine::Collider& other) {
    // Comes before both reactions, so a car that was already here brings up no message and a
    // player who was already here starts no fill.
    if (WasAlreadyHere(other)) return;
    if (Triggers::IsCurrentCar(other, *_stateController)) _infoView->SetText("Exit the car");
    if (Triggers::IsWalkingPlayer(other) && MayFill()) StartFill();
}

void ActionContainer::OnTriggerExit(Engine::Collider& other) {
    if (Triggers::IsWalkingPlayer(other)) _ignoresPlayer = false;
    // Also drops handles whose collider no longer exists, since those would never report an exit.
    std::erase_if(_alreadyHere, [&other](const Engine::Collider* stood) { return !stood || stood == &other; });
    StopFill();
    _onExit.Execute();
}

bool ActionContainer::WasAlreadyHere(const Engine::Collider& visitor) const {
    if (Triggers::IsWalkingPlayer(visitor) && _ignoresPlayer) return true;
    return std::ranges::any_of(_alreadyHere, [&visitor](const Engine::Collider* stood) { return stood == &visitor; });
}

bool ActionContainer::MayFill() const {
    if (_checkFunction && !_checkFunction()) return false;
    const auto* balance = _balanceManager->GetBalance(_collectionType);
    // The balance must exist even when noPrice is set. Otherwise the exact price is enough: 100 in
    // hand fills a pad that costs 100.
    return balance && (_noPrice || balance->Value() >= _price);
}

void ActionContainer::StartFill() {
    // Ends a fill that is already running, so that two tweens never drive the same image and the
    // new one starts from empty.
    StopFill();
    Tweens().Fill(_progressImage, 1, kFillSeconds).OnComplete([this] { Filled(); });
}

void ActionContainer::StopFill() {
    // The tween goes first; left running, it would overwrite the reset amount.
    Tweens().Kill(_progressImage);
    _progressImage.SetFillAmount(0);
}

void ActionContainer::Forget() {
    _ignoresPlayer = false;
    _alreadyHere.clear();
    StopFill();
}

void ActionContainer::Filled() {
    _progressImage.SetFillAmount(0);
    // The balance was last checked when the fill began and may have dropped since, so the command
    // depends on Buy succeeding now. Without autoCharge, Buy isn't called at all and the command
    // always fires.
    if (!_autoCharge || _balanceManager->Buy(_price, _collectionType)) _onInvoke.Execute();
}

}  // namespace Game::UI
