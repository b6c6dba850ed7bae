#pragma once

#include <string_view>
#include <vector>

#include "engine/core/data_node.h"
#include "town/models/mesh_builder.h"
#include "town/models/sign_font.h"

namespace Town {

/// One shape of a model file, placed and coloured, and about to be drawn.
struct Shape {
    const DataNode& fields;
    /// Of the first field, which names the kind of shape.
    const DataNode& value;
    MeshBuilder& builder;
    Color color;
    const SignFont& font;
};

/// A kind of shape that has triangles of its own.
struct Primitive {
    std::string_view kind;
    /// The fields it takes beyond those of every shape.
    std::vector<std::string_view> options;
    void (*draw)(const Shape&);
};

/// Null for an unknown kind.
const Primitive* FindPrimitive(std::string_view kind);

}  // namespace Town
