#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/data_node.h"
#include "town/models/mesh_builder.h"

namespace Town {

/// Block capitals for signs and road paint, drawn as fat strokes.
class SignFont {
public:
    /// How a text is written: its size, its colour and how far it stands out.
    struct Style {
        float height = 1;
        /// A longer text is squeezed to this width.
        float maxWidth = 1e30f;
        /// How far the letters stand out. Flat ones take a third of the triangles.
        float depth = 0;
        Color color;
    };

    /// From the contents of assets/sign_font.json.
    explicit SignFont(const DataNode& font);

    bool CanWrite(std::string_view text) const;
    /// Lays a text that CanWrite on the ground, centred on the builder's origin, to be read from the south.
    void Write(MeshBuilder& builder, std::string_view text, const Style& style) const;

private:
    using Stroke = std::vector<Vec2>;
    /// A letter's strokes in the units of the font file, from its left edge. `width` is its rightmost point.
    struct Glyph {
        std::vector<Stroke> strokes;
        float width = 0;
    };

    float Advance(char letter) const;

    float _height, _weight, _gap;
    std::map<char, Glyph> _glyphs;
};

}  // namespace Town
