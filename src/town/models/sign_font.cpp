/*
 * Reads a stroke font and writes texts with it as meshes. Write measures the text with Advance,
 * then moves a pen along it, and for each stroke Fatten makes a ribbon that Draw turns into faces.
 * Write and Advance look letters up with at(), so a text must pass CanWrite first.
 */
#include "town/models/sign_font.h"

#include <algorithm>

namespace Town {
namespace {

/// The left and right edges of a fat line, point for point.
struct Ribbon {
    Outline left, right;
};

// Moves each point half of `weight` to both sides along its mitre. An open line is first
// lengthened by half of `weight` at each end; one that ends where it began is joined up instead.
// Needs at least two points, which the constructor makes sure of.
Ribbon Fatten(std::vector<Vec2> line, float weight) {
    const std::size_t last = line.size() - 1;
    const bool isLoop = line.front() == line.back();
    const Vec2 backwards = glm::normalize(line[0] - line[1]), onwards = glm::normalize(line[last] - line[last - 1]);
    if (!isLoop) {
        line.front() += backwards * weight / 2.0f;
        line.back() += onwards * weight / 2.0f;
    }
    // A loop's last point is its first again, so its neighbour is the one before that. An open end
    // gets a made-up neighbour straight ahead, which cuts it off square.
    const Vec2 beforeFirst = isLoop ? line[last - 1] : line.front() + backwards;
    const Vec2 afterLast = isLoop ? line[1] : line.back() + onwards;

    Ribbon ribbon;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 mitre = Mitre(i > 0 ? line[i - 1] : beforeFirst, line[i], i < last ? line[i + 1] : afterLast);
        ribbon.left.push_back(line[i] - mitre * weight / 2.0f);
        ribbon.right.push_back(line[i] + mitre * weight / 2.0f);
    }
    return ribbon;
}

void Draw(MeshBuilder& builder, const Ribbon& ribbon, const SignFont::Style& style) {
    const auto wall = [&](Vec3 from, Vec3 to) {
        builder.Face(std::array{Vec3(from.x, 0, from.z), Vec3(to.x, 0, to.z), to, from}, style.color);
    };
    const std::vector<Vec3> left = RingAt(ribbon.left, style.depth), right = RingAt(ribbon.right, style.depth);
    for (std::size_t i = 1; i < left.size(); ++i) {
        builder.Face(std::array{left[i - 1], left[i], right[i], right[i - 1]}, style.color);
        wall(left[i - 1], left[i]);
        wall(right[i], right[i - 1]);
    }
    wall(right.front(), left.front());
    wall(left.back(), right.back());
}

}  // namespace

SignFont::SignFont(const DataNode& font)
    : _height(font["height"].AsFloat()), _weight(font["weight"].AsFloat()), _gap(font["gap"].AsFloat()) {
    // A space has no strokes and no width, and so moves the pen by the weight and the gap alone.
    _glyphs[' '] = {};
    for (const auto& [letter, strokes] : font["glyphs"].Fields()) {
        if (letter.size() != 1) strokes.Fail("must be named by one character");
        Glyph& glyph = _glyphs[letter.front()];
        for (const DataNode& points : strokes.Items()) {
            Stroke& stroke = glyph.strokes.emplace_back();
            for (const DataNode& point : points.Items()) {
                stroke.push_back(point.AsVec2());
                glyph.width = std::max(glyph.width, stroke.back().x);
            }
            if (stroke.size() < 2) points.Fail("must have at least two points");
        }
    }
}

bool SignFont::CanWrite(std::string_view text) const {
    return std::ranges::all_of(text, [this](char letter) { return _glyphs.contains(letter); });
}

void SignFont::Write(MeshBuilder& builder, std::string_view text, const Style& style) const {
    // Advance counts a gap after every letter, and this takes back the last one. With a weight and
    // a gap of 1, two letters 3 wide make -1 + 5 + 5 = 9.
    float width = -_gap;
    for (const char letter : text) width += Advance(letter);
    // Strokes stick out by half their weight above and below, so the full height includes one
    // weight.
    const float unit = style.height / (_height + _weight);
    // Only the width is squeezed; the height stays as asked.
    const Vec2 scale{std::min(unit, style.maxWidth / width), unit};

    // Half a weight in from the left edge, where the middle of an upright stroke belongs.
    Vec2 pen{(_weight - width) / 2, -_height / 2};
    for (const char letter : text) {
        for (const Stroke& stroke : _glyphs.at(letter).strokes) {
            // Fattened before scaling, so a squeezed text has narrower strokes too.
            Ribbon ribbon = Fatten(stroke, _weight);
            for (Outline* edge : {&ribbon.left, &ribbon.right}) {
                for (Vec2& point : *edge) point = (pen + point) * scale;
            }
            Draw(builder, ribbon, style);
        }
        pen.x += Advance(letter);
    }
}

float SignFont::Advance(char letter) const {
    return _glyphs.at(letter).width + _weight + _gap;
}

}  // namespace Town
