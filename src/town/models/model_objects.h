#pragma once

#include <string_view>

#include "engine/core/texture.h"
#include "engine/scene/game_object.h"
#include "engine/tween/animator.h"
#include "town/models/model_library.h"
#include "town/models/slanted_corners.h"

// From models to things in the scene and on the screen.
namespace Town {

/// Whether a model's solid boxes become colliders.
enum class Solidity { LookOnly, Solid };

/// Adds a child that draws a mesh.
GameObject& AddMesh(GameObject& parent, const std::string& name, SharedMesh mesh, Vec3 position = kZero);
/// Gives an object a collider that fills a box in its own axes.
void AddSolid(GameObject& object, const Bounds& box);

/// Builds the walls and the post of a rounded corner under `parent`, which stands at `origin` in the corner's frame.
void AddRoundedCorner(GameObject& parent, const RoundedCorner& round, Vec3 origin = kZero);

/// Adds a child, named after the model, that draws it in one piece.
GameObject& Show(GameObject& parent, ModelLibrary& models, std::string_view name,
                 Solidity solidity = Solidity::LookOnly);

/// Like Show, but each part is a child of its own, with the part's name and its origin on the pivot.
GameObject& ShowParts(GameObject& parent, ModelLibrary& models, std::string_view name,
                      Solidity solidity = Solidity::LookOnly);

/// Adds a person who faces +z. The animator rests in "idle" and also has "run".
Animator& BuildFigure(GameObject& parent, ModelLibrary& models, std::string_view name);

/// An icon of any model: head and shoulders of a person, and the whole of anything else, seen from its front.
Sprite PortraitOf(ModelLibrary& models, std::string_view name);

}  // namespace Town
