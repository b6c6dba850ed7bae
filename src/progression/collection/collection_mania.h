#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/command.h"
#include "foundation/data/serialized_date_time.h"
#include "game/forward.h"
#include "game/objects/object_with_destination_arrow.h"

namespace Engine {
class WallClock;
}

namespace Game::Collection {

/// The collection station. Its pad starts a shower of pick-ups, and then it cools down, also while the game is closed.
class CollectionMania final : public Objects::ObjectWithDestinationArrow {
public:
    struct Setup {
        Objects::DestinationArrow& destinationArrow;
        /// The key that the cool-down is stored under. When empty, the object's name.
        std::string id;
        /// From the start of one shower until the next can be had.
        int seconds;
        UI::ActionContainer& actionContainer;
        Label& timerText;
        /// Holds the shower's pick-ups where they are to land. Starts inactive.
        GameObject& moneysContainer;
    };

    explicit CollectionMania(const Setup& setup);

    /// Neither showering nor cooling down. Only known once the station has started.
    bool IsReady() const;
    /// A shower has started.
    const Observable<>& OnActivate() const { return _onActivate; }

    void Inject(Container& container) override;
    void Start() override;

private:
    void UpdateState();
    void SetReady();
    void StartCollection();
    void StartCollectionCountDown();
    void EndCollection();
    void StartTimer();
    /// Shows the time left once a second, written by `format`.
    void CountDown(double seconds, std::string (*format)(int), std::function<void()> onOver);
    void Save();

    std::string _id;
    int _seconds;
    UI::ActionContainer& _actionContainer;
    Label& _timerText;
    GameObject& _moneysContainer;

    IPrefsService* _prefsService = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    WallClock* _clock = nullptr;

    std::vector<CollectionObject*> _collectionObjects;
    /// When the cool-down ends.
    ::Data::SerializedDateTime _timeRepo;
    /// The seconds that the running countdown shows.
    int _timeSpan = 0;
    Command<> _onActivate;
};

}  // namespace Game::Collection
