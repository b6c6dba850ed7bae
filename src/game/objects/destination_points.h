#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Game::Objects {

/// A route: its points in order, the last being the goal.
class DestinationPoints final : public Component {
public:
    explicit DestinationPoints(std::vector<DestinationPoint*> points) : _points(std::move(points)) {}

    const std::vector<DestinationPoint*>& Points() const { return _points; }
    void SetActive(bool active) { Object().SetActive(active); }

private:
    void Start() override;

    std::vector<DestinationPoint*> _points;
};

}  // namespace Game::Objects
