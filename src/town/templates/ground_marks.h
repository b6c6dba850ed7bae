#pragma once

#include "town/workshop.h"

// What is painted on the ground to show the player where to go.

namespace Town {

/// A rectangle of a palette colour around the middle of `object`, with a word or a letter inside.
void PaintBay(GameObject& object, const Workshop& workshop, Vec2 size, std::string_view color, std::string text);

/// A parking bay under `parent`, written as {"at": [x, z], "size": [width, length], "heading": degrees}.
Game::Objects::Parking& BuildBay(GameObject& parent, const Workshop& workshop, const DataNode& bay);

/// A hidden route along the roads from one place to another: chevrons on the way, and a point where it meets the road
/// a little ahead, at every corner and at the goal. `parent` must stand at the origin.
Game::Objects::DestinationPoints& BuildRoute(GameObject& parent, const Workshop& workshop, Vec3 from, Vec3 to);

/// A zone under `parent` for each hint in the list, written as {"site", "at", "size", "text"}, and "when" the player
/// can act on it (see HintMoment), if not at any time.
void BuildHints(GameObject& parent, const Workshop& workshop, const DataNode& hints);

}  // namespace Town
