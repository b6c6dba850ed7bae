/*
 * Takes the pick-up when something enters its trigger, and moves it for the shower. Taking it
 * counts towards the collections and, for currencies, adds to the balance. It also disables the
 * collider, which is enabled again when the object is deactivated, so the pick-up can be taken
 * anew after the next activation.
 */
#include "progression/collection/collection_object.h"

#include "engine/physics/collider.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "engine/tween/feedback_player.h"
#include "engine/tween/tweener.h"
#include "foundation/audio/i_audio_manager.h"
#include "foundation/managers/i_balance_manager.h"
#include "progression/collection/i_collection_controller.h"

namespace Game::Collection {
namespace {

constexpr int kTakenFlag = 1;
constexpr float kVolume = 1;
constexpr float kJumpHeight = 4;
constexpr float kShortestJumpSeconds = 0.5f;
constexpr float kLongestJumpSeconds = 3;
constexpr float kSunkenHeight = -2;
constexpr float kSinkSeconds = 1;

}  // namespace

CollectionObject::CollectionObject(const Setup& setup)
    : _type(setup.type),
      _amount(setup.amount),
      _animator(setup.animator),
      _collider(setup.collider),
      _idlePlayer(setup.idlePlayer),
      _collectPlayer(setup.collectPlayer),
      _availableOnce(setup.availableOnce) {}

void CollectionObject::Inject(Container& container) {
    container.Fill(_balanceManager, _collectionController, _audioManager, _store);
}

// A once-only pick-up needs a pair of own and parent name that no other has, since equal pairs
// share one flag. Coin under Street gives CoinStreet.
std::string CollectionObject::Key() const {
    const GameObject* parent = Object().Parent();
    return Name() + (parent ? parent->Name() : "null");
}

void CollectionObject::Start() {
    if (_idlePlayer) _idlePlayer->Play();
}

void CollectionObject::OnEnable() {
    // The field covers this run and the stored flag earlier ones, so a taken once-only pick-up
    // goes inactive again whenever it is activated.
    if (_availableOnce && (_isCollected || _store->GetInt(Key()) == kTakenFlag)) Object().SetActive(false);
}

void CollectionObject::OnDisable() {
    _collider.SetEnabled(true);
    if (_animator) _animator->Rebind();
}

void CollectionObject::OnTriggerEnter(Collider&) {
    _onCollect.Execute();
    if (_collectPlayer) _collectPlayer->Play();
    // Off from here on, so that the same pick-up can't be counted twice.
    _collider.SetEnabled(false);
    _collectionController->OnEnvironmentCollected(_type, _amount);
    if (_availableOnce) _store->Set(Key(), kTakenFlag);
    if (IsCurrency(_type)) _balanceManager->AddBalanceByCollection(_amount, _type);
    _isCollected = true;
    _audioManager->PlayCollection(_type, kVolume);
}

void CollectionObject::Jump(Vec3 start) {
    // The landing has to be read before the pick-up is moved to the start, or it would jump on the
    // spot.
    const Vec3 landing = Transform().Position();
    Transform().SetPosition(start);
    _collider.SetEnabled(false);
    Tweens()
        .Jump(Transform(), landing, kJumpHeight, Random().Range(kShortestJumpSeconds, kLongestJumpSeconds))
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { _collider.SetEnabled(true); });
}

void CollectionObject::Hide() {
    _collider.SetEnabled(false);
    // The place is captured here, before the tween lowers the pick-up.
    Tweens().MoveY(Transform(), kSunkenHeight, kSinkSeconds).OnComplete([this, place = Transform().Position()] {
        Transform().SetPosition(place);
    });
}

}  // namespace Game::Collection
