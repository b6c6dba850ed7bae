#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Objects {

/// A few spots by the house, each handed out once in a run of the game.
class PositionPoints : public Component {
public:
    /// `points` must not be empty.
    explicit PositionPoints(std::vector<Engine::Transform*> points) : _points(std::move(points)) {}

    const std::vector<Engine::Transform*>& Points() const { return _points; }
    /// The first spot that is not busy, which becomes busy; null when all are.
    Engine::Transform* GetFreePoint();
    void SetIndexBusy(int index) { _busyPoints.push_back(index); }
    void SetIndexFree(int index);
    void SetIndexFree(const Engine::Transform& point);

private:
    std::vector<Engine::Transform*> _points;
    std::vector<int> _busyPoints;
};

class HomeCarsPoints final : public PositionPoints {
public:
    using PositionPoints::PositionPoints;
};

class HomeDriversPoints final : public PositionPoints {
public:
    HomeDriversPoints(std::vector<Engine::Transform*> points, const Rect& home)
        : PositionPoints(std::move(points)), _home(home) {}

    /// Whether a place lies within the home zone.
    bool IsAtHome(Vec3 position) const { return _home.Contains({position.x, position.z}); }

private:
    Rect _home;
};

}  // namespace Game::Objects
