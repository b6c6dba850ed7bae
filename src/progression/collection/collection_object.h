#pragma once

#include <cstdint>
#include <string>

#include "engine/reactive/command.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Engine {
class PreferenceStore;
}

namespace Game::Collection {

/// A pick-up. Once taken it comes back when its object is deactivated and activated again, unless it is once-only.
class CollectionObject final : public Component {
public:
    struct Setup {
        CollectionType type;
        std::int64_t amount = 1;
        /// Rebound when the pick-up comes back, to undo its disappearance.
        Animator* animator = nullptr;
        Collider& collider;
        FeedbackPlayer* idlePlayer = nullptr;
        FeedbackPlayer* collectPlayer = nullptr;
        bool availableOnce = false;
    };

    explicit CollectionObject(const Setup& setup);

    CollectionType Type() const { return _type; }
    std::int64_t Amount() const { return _amount; }
    /// Where a once-only pick-up notes that it was taken: its name followed by its parent's.
    std::string Key() const;
    /// Whether it has been taken at any time in this run.
    bool IsCollected() const { return _isCollected; }
    const Observable<>& OnCollect() const { return _onCollect; }

    /// Leaps from `start` to where it stands now, and can't be taken until it lands.
    void Jump(Vec3 start);
    /// Sinks into the ground, then returns to its place.
    void Hide();

    void Inject(Container& container) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    CollectionType _type;
    std::int64_t _amount;
    Animator* _animator;
    Collider& _collider;
    FeedbackPlayer* _idlePlayer;
    FeedbackPlayer* _collectPlayer;
    bool _availableOnce;

    IBalanceManager* _balanceManager = nullptr;
    ICollectionController* _collectionController = nullptr;
    IAudioManager* _audioManager = nullptr;
    PreferenceStore* _store = nullptr;

    Command<> _onCollect;
    bool _isCollected = false;
};

}  // namespace Game::Collection
