#pragma once

#include "engine/reactive/command.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Missions {

/// The zone at the end of a maze.
class MazeFinish final : public Component {
public:
    /// Raised whenever something enters.
    const Observable<>& OnReach() const { return _onReach; }

private:
    void OnTriggerEnter(Collider&) override { _onReach.Execute(); }

    Command<> _onReach;
};

}  // namespace Game::Missions
