/*
 * Draws the basic kinds of shape that a model file can name. FindPrimitive looks a kind up in a
 * table, and the entry's draw function takes a Shape, reads its value and optional fields, and
 * hands outlines, rings or a profile to the shape's MeshBuilder. Bad sizes and points are reported
 * through Fail on the field that holds them, so the message belongs to the designer's data.
 */
#include "town/models/shapes.h"

#include <algorithm>
#include <cmath>

namespace Town {
namespace {

constexpr int kUsualSides = 8;
constexpr int kMostSides = 64;
constexpr int kUsualStarPoints = 5;

float Number(const Shape& shape, std::string_view key, float otherwise = 0) {
    const std::optional<DataNode> field = shape.fields.Find(key);
    return field ? field->AsFloat() : otherwise;
}

Vec2 Pair(const Shape& shape, std::string_view key, Vec2 otherwise) {
    const std::optional<DataNode> field = shape.fields.Find(key);
    return field ? field->AsVec2() : otherwise;
}

// A star reads its number of points through here too, with its own default, so the same limits
// hold for it.
int Sides(const Shape& shape, int otherwise = kUsualSides) {
    const std::optional<DataNode> field = shape.fields.Find("sides");
    if (!field) return otherwise;
    const int sides = field->AsInt();
    if (sides < 3 || sides > kMostSides) field->Fail("must be from 3 to " + std::to_string(kMostSides));
    return sides;
}

// One number fills only the first value of the Bevel, and a pair fills both.
Bevel ReadBevel(const Shape& shape) {
    const std::optional<DataNode> field = shape.fields.Find("bevel");
    if (!field) return {};
    if (field->IsNumber()) return {field->AsFloat()};
    return {field->AsVec2().x, field->AsVec2().y};
}

// Checks each component and returns the size unchanged, so that it can wrap the read itself. `T`
// must be a vector, since it needs length() and an index.
template <class T>
T Positive(const DataNode& field, T size) {
    for (int i = 0; i < size.length(); ++i) {
        if (size[i] <= 0) field.Fail("must be larger than 0");
    }
    return size;
}

float Radius(const Shape& shape) {
    // Put into a Vec2 because Positive can't take a plain float.
    return Positive(shape.value, Vec2(shape.value.AsFloat())).x;
}

Outline ReadPoints(const DataNode& field, std::size_t least) {
    Outline points;
    for (const DataNode& point : field.Items()) {
        // Only neighbours are compared, so a profile may come back to its first point.
        if (!points.empty() && points.back() == point.AsVec2()) point.Fail("repeats the point before it");
        points.push_back(point.AsVec2());
    }
    if (points.size() < least) field.Fail("must have at least " + std::to_string(least) + " points");
    return points;
}

/// A figure is flat unless it is given a height.
void DrawFigure(const Shape& shape, const Outline& outline) {
    const float height = Number(shape, "height");
    // Without a height the bevel is never read.
    if (height > 0) {
        shape.builder.Prism(outline, height, shape.color, ReadBevel(shape));
    } else {
        shape.builder.Flat(outline, shape.color);
    }
}

/// A box whose sides run straight from its base to a top of another size, moved by `shift`.
void DrawTapered(const Shape& shape, Vec3 size, Vec2 top, Vec2 shift) {
    const float corner = Number(shape, "corner");
    const Vec2 base{size.x, size.z};
    // The outline at height `y`, drawn in by `inset` on every side, hence twice the inset off each
    // dimension. With a base 4 wide, a top 2 wide and a height of 2, the ring at 1 is 3 wide and
    // has made half of the shift.
    const auto ringAt = [&](float y, float inset) {
        const float rise = y / size.y;
        Outline outline = RectangleOutline(Lerp(base, top, rise) - 2 * inset, corner);
        for (Vec2& point : outline) point += shift * rise;
        return RingAt(outline, y);
    };
    shape.builder.Loft(BevelledRings(size.y, ReadBevel(shape), ringAt), RectangleOutline(base, corner), shape.color);
}

void DrawBox(const Shape& shape) {
    const Vec3 size = Positive(shape.value, shape.value.AsVec3());
    DrawTapered(shape, size, Pair(shape, "top", {size.x, size.z}), Pair(shape, "shift", {0, 0}));
}

void DrawRoof(const Shape& shape) {
    const Vec3 size = Positive(shape.value, shape.value.AsVec3());
    // The top has no depth, so the box closes to a ridge along x. "hip" shortens the ridge at both
    // ends: a width of 6 and a hip of 1 leave 4. A hip of half the width or more is held at 0,
    // which makes a pyramid rather than a ridge that crosses itself.
    DrawTapered(shape, size, {std::max(size.x - 2 * Number(shape, "hip"), 0.0f), 0}, {0, 0});
}

void DrawCylinder(const Shape& shape) {
    const Vec2 size = Positive(shape.value, shape.value.AsVec2());
    // The top radius is the base's unless given, and may be 0 for a cone.
    const float top = Number(shape, "top", size.x);
    const int sides = Sides(shape);
    const auto ringAt = [&](float y, float inset) {
        return RingAt(CircleOutline(Lerp(size.x, top, y / size.y) - inset, sides), y);
    };
    shape.builder.Loft(BevelledRings(size.y, ReadBevel(shape), ringAt), CircleOutline(size.x, sides), shape.color);
}

/// The part of a sphere from a latitude up to its pole.
void DrawSphereFrom(const Shape& shape, float lowestLatitude) {
    const float radius = Radius(shape), span = 90 - lowestLatitude;
    const int sides = Sides(shape);
    // Bands span about the same angle as the sides do: 8 sides give a ball 4 bands and a dome 2.
    // Fewer than 2 would leave no ring between the lowest latitude and the pole.
    const int bands = std::max(2, static_cast<int>(std::ceil(sides * span / 360)));
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = lowestLatitude + span * i / bands;
        // The cosine of 90 degrees isn't quite 0 in floats, so the pole is put exactly on the axis
        // by hand.
        const float across = std::abs(latitude) == 90 ? 0 : std::cos(glm::radians(latitude));
        profile.push_back(radius * Vec2(across, std::sin(glm::radians(latitude))));
    }
    shape.builder.Lathe(profile, sides, shape.color);
}

void DrawLathe(const Shape& shape) {
    // The points are distance from the axis and height, as in the profile that DrawSphereFrom
    // builds.
    shape.builder.Lathe(ReadPoints(shape.value, 2), Sides(shape), shape.color);
}

void DrawRing(const Shape& shape) {
    const Vec2 radii = Positive(shape.value, shape.value.AsVec2());
    // The two radii may be given in either order.
    const float inner = std::min(radii.x, radii.y), outer = std::max(radii.x, radii.y);
    const float height = Number(shape, "height");
    // Up the outside, over the top and down the inside. The profile isn't closed along the ground.
    const Vec2 profile[] = {{outer, 0}, {outer, height}, {inner, height}, {inner, 0}};
    shape.builder.Lathe(profile, Sides(shape), shape.color);
}

/// A side view in (z, y), given a width across x that may narrow towards the top.
void DrawProfile(const Shape& shape) {
    const Outline side = Clockwise(ReadPoints(shape.value, 3));
    const float width = shape.fields["width"].AsFloat(), top = Number(shape, "top", width);
    const float bevel = Number(shape, "bevel");
    const auto heights = std::ranges::minmax(side, {}, [](Vec2 point) { return point.y; });
    // One upright slice of the solid, on the side of x that `sign` gives. With a width of 2 and a
    // bevel of 0.1, the full outline stands at 0.9 from the middle, and the outline drawn in by
    // 0.1 stands at 1, so the bevel lies within the width. The rise is measured on the full
    // outline, so that all slices narrow alike.
    const auto sliceAt = [&](float sign, float inset) {
        std::vector<Vec3> slice;
        for (const Vec2 point : Inset(side, inset)) {
            const float rise = (point.y - heights.min.y) / (heights.max.y - heights.min.y);
            slice.emplace_back(sign * (Lerp(width, top, rise) / 2 - bevel + inset), point.y, point.x);
        }
        return slice;
    };
    // The slices run from one end of x to the other, and the end ones are the inset outline that
    // closes the loft.
    shape.builder.Loft(Rings{sliceAt(-1, bevel), sliceAt(-1, 0), sliceAt(1, 0), sliceAt(1, bevel)}, Inset(side, bevel),
                       shape.color);
}

void DrawRod(const Shape& shape) {
    const std::vector<DataNode> ends = shape.value.Items();
    // Two equal ends would leave the rod without a direction.
    if (ends.size() != 2 || ends[0].AsVec3() == ends[1].AsVec3()) shape.value.Fail("must be two different points");
    const Outline section = CircleOutline(shape.fields["radius"].AsFloat(), Sides(shape, 4));
    // Both rings get the same rotation, from upright to the rod's direction, so the rod doesn't
    // twist between its ends.
    const Quat rotation = FromToRotation(kUp, ends[1].AsVec3() - ends[0].AsVec3());
    Rings rings(2, RingAt(section, 0));
    for (std::size_t end = 0; end < rings.size(); ++end) {
        for (Vec3& point : rings[end]) point = ends[end].AsVec3() + rotation * point;
    }
    shape.builder.Loft(rings, section, shape.color);
}

void DrawRect(const Shape& shape) {
    DrawFigure(shape, RectangleOutline(Positive(shape.value, shape.value.AsVec2()), Number(shape, "corner")));
}

void DrawStar(const Shape& shape) {
    const Vec2 radii = Positive(shape.value, shape.value.AsVec2());
    DrawFigure(shape, StarOutline(radii.x, radii.y, Sides(shape, kUsualStarPoints)));
}

void DrawText(const Shape& shape) {
    const std::string text = shape.value.AsText();
    // This has to come before Write, which looks up each letter with at() and would throw on one
    // that the font lacks.
    if (!shape.font.CanWrite(text)) shape.value.Fail("has a character that sign_font.json lacks");
    SignFont::Style style{
        .height = shape.fields["size"].AsFloat(), .depth = Number(shape, "height"), .color = shape.color};
    // Without a "fit" the style keeps its own limit, which is too large to squeeze a text.
    style.maxWidth = Number(shape, "fit", style.maxWidth);
    shape.font.Write(shape.builder, text, style);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the pointer can be
// kept. Kinds must match exactly.
const Primitive* FindPrimitive(std::string_view kind) {
    static const Primitive kPrimitives[] = {
        {"box", {"top", "shift", "corner", "bevel"}, DrawBox},
        {"roof", {"hip"}, DrawRoof},
        {"cylinder", {"top", "sides", "bevel"}, DrawCylinder},
        {"ball", {"sides"}, [](const Shape& shape) { DrawSphereFrom(shape, -90); }},
        {"dome", {"sides"}, [](const Shape& shape) { DrawSphereFrom(shape, 0); }},
        {"lathe", {"sides"}, DrawLathe},
        {"profile", {"width", "top", "bevel"}, DrawProfile},
        {"rod", {"radius", "sides"}, DrawRod},
        {"rect", {"corner", "height", "bevel"}, DrawRect},
        {"disc", {"sides"}, [](const Shape& shape) { DrawFigure(shape, CircleOutline(Radius(shape), Sides(shape))); }},
        {"ring", {"sides", "height"}, DrawRing},
        {"star", {"sides", "height", "bevel"}, DrawStar},
        {"outline", {"height", "bevel"}, [](const Shape& shape) { DrawFigure(shape, ReadPoints(shape.value, 3)); }},
        {"text", {"size", "fit", "height"}, DrawText},
    };
    const auto found = std::ranges::find(kPrimitives, kind, &Primitive::kind);
    return found == std::end(kPrimitives) ? nullptr : found;
}

}  // namespace Town
