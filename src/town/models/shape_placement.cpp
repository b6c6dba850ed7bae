/*
 * Turns the placement fields of one shape into a list of transforms, one for each copy to draw.
 * ReadTransform gives the first copy, then "repeat", "around" and "mirror" each multiply the whole
 * list so far, in that order whatever order the data has. Steps multiply from the left, so turning
 * and mirroring happen about the model's origin, not the shape's own centre.
 */
#include "town/models/shape_placement.h"

namespace Town {
namespace {

constexpr int kMostCopies = 200;
constexpr std::string_view kFaces[] = {"south", "west", "north", "east"};
constexpr std::string_view kMirrors[] = {"x", "z", "xz"};

int ReadCount(const DataNode& field) {
    const int count = field.AsInt();
    if (count < 1 || count > kMostCopies) field.Fail("must be from 1 to " + std::to_string(kMostCopies));
    return count;
}

Vec3 ReadTurn(const DataNode& turn, const NamedTurns& turns) {
    if (turn.IsNumber()) return kUp * turn.AsFloat();
    if (!turn.IsText()) return turn.AsVec3();
    const auto named = turns.find(turn.AsText());
    if (named == turns.end())
        turn.Fail("must be a yaw, [x, y, z], or the name of a turn that an include gives in \"turns\"");
    return kUp * named->second;
}

Mat4 ReadTransform(const DataNode& shape, const NamedTurns& turns) {
    const std::optional<DataNode> at = shape.Find("at");
    Quat rotation = kNoRotation;
    // The place in kFaces sets the yaw: "west" is 1 and so 90 degrees, "east" is 3 and so 270.
    if (const auto face = shape.Find("face")) rotation = FromEuler({-90, 90 * face->AsChoice(kFaces), 0});
    // On the left, so the shape is turned after it has been faced.
    if (const auto turn = shape.Find("turn")) rotation = FromEuler(ReadTurn(*turn, turns)) * rotation;
    Vec3 scale = kOne;
    if (const auto field = shape.Find("scale")) scale = field->IsNumber() ? Vec3(field->AsFloat()) : field->AsVec3();
    return Compose(at ? at->AsVec3() : kZero, rotation, scale);
}

/// Makes `count` sets of the copies, each set moved by `step` from the one before.
void Multiply(std::vector<ShapeCopy>& copies, int count, const Mat4& step, int indexStep) {
    const std::size_t set = copies.size();
    // Copies made here are read again: with a set of 2 and a count of 3, the third pair steps on
    // from the second.
    for (std::size_t i = 0; i < set * (count - 1); ++i) {
        copies.push_back({step * copies[i].transform, copies[i].index + indexStep});
    }
}

}  // namespace

std::vector<ShapeCopy> PlaceCopies(const DataNode& shape, const NamedTurns& turns) {
    std::vector<ShapeCopy> copies{{ReadTransform(shape, turns)}};
    if (const auto repeat = shape.Find("repeat")) {
        const std::vector<DataNode> items = repeat->Items();
        if (items.empty() || items.size() % 2 != 0) repeat->Fail("must be [count, [x, y, z]], once or more");
        for (std::size_t i = 0; i < items.size(); i += 2) {
            // Counts of 3 and then 2 make six copies, with indices 0, 1, 2, 1, 2, 3.
            Multiply(copies, ReadCount(items[i]), Compose(items[i + 1].AsVec3(), kNoRotation), 1);
        }
    }
    if (const auto around = shape.Find("around")) {
        const int count = ReadCount(*around);
        Multiply(copies, count, Compose(kZero, AngleAxis(360.0f / count, kUp)), 1);
    }
    if (const auto mirror = shape.Find("mirror")) {
        for (const char axis : kMirrors[mirror->AsChoice(kMirrors)]) {
            Multiply(copies, 2, Compose(kZero, kNoRotation, axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)), 0);
        }
    }
    return copies;
}

}  // namespace Town
