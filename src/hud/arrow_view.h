#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// Guides the player to a goal, or along a route of them. While the goal's own marker is out of sight, an arrow on
/// the screen points at it, pushed from its anchor towards the goal's side, the further the further off the goal is,
/// up to a full push.
class ArrowView final : public Component {
public:
    struct Setup {
        Canvas& canvas;
        /// Pointing up. Its anchor, its size and the canvas's drawing order are the caller's, who keeps it from hiding
        /// a button wherever it is pushed.
        RectTransform& arrowTransform;
        /// A goal this many metres aside, or ahead or behind, pushes the arrow as far as it goes.
        Vec2 fullPushDistance;
        /// A full push takes the arrow half the screen's width, or height, less half this many pixels from its anchor.
        glm::ivec2 untravelledPixels;
    };

    explicit ArrowView(const Setup& setup)
        : _canvas(setup.canvas),
          _arrowTransform(setup.arrowTransform),
          _fullPushDistance(setup.fullPushDistance),
          _untravelledPixels(setup.untravelledPixels) {}
    void Inject(Container& container) override;

    /// How far from its anchor a full push takes the arrow, either way, in the canvas's units on the screen as it is.
    Vec2 FullPush() const;

    /// The game's goal: null when there is none, or its marker has been destroyed.
    Objects::DestinationArrow* Destination() const;
    /// Makes it the game's goal, and shows its marker and hides the old one's.
    void SetDestination(Objects::DestinationArrow* arrow);

    Objects::DestinationPoints* Points() const { return _destinationPoints; }
    /// Leads from point to point and stays on the last. Null hides the route and clears the goal.
    void SetPoints(Objects::DestinationPoints* points);

    void SetActive(bool active);

private:
    void Update() override;
    void LeadToPoint(std::size_t index);
    Vec3 TravellerPosition() const;
    void PlaceArrow(Vec3 goal);
    void TurnArrow(Vec3 goal);

    Canvas& _canvas;
    RectTransform& _arrowTransform;
    Vec2 _fullPushDistance;
    glm::ivec2 _untravelledPixels;
    Handle<Objects::DestinationPoints> _destinationPoints;
    Subscription _pointReachDisposable;
    std::size_t _pointIndex = 0;

    Camera* _camera = nullptr;
    Controllers::IPlayerStateController* _stateController = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    Objects::Player* _player = nullptr;
    Engine::Screen* _screen = nullptr;
};

}  // namespace Game::UI
