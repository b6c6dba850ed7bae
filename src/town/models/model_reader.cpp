/*
 * Walks a model's entry recursively and sorts what it finds into a body mesh, part meshes, anchors
 * and solids. ReadShapes makes the copies of each shape, Enter works out the context each copy
 * passes on, and ReadShape draws a primitive or goes back to ReadShapes for a group or an include.
 * A part switches the context to a builder of its own. Once the walk is over, the body is built
 * first and the whole model is then assembled from it and the parts.
 */
#include "town/models/model_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/bodies.h"
#include "town/models/model_library.h"
#include "town/models/shape_placement.h"
#include "town/models/shapes.h"
#include "town/reading.h"

namespace Town {
namespace {

// Circular includes are caught by their depth alone, so an honest chain of more than 12 is refused
// as well.
constexpr int kDeepestInclude = 12;
constexpr std::string_view kCommonFields[] = {"at",    "turn",   "face",   "scale",  "color", "recolor",
                                              "turns", "mirror", "repeat", "around", "part"};

/// What a shape inherits from the groups and includes around it.
struct Context {
    // Not owned. It points to a local of Read or ReadPart, which outlives the walk below it.
    MeshBuilder* builder = nullptr;
    Mat4 transform{1};
    std::optional<Color> color;
    /// From the colour names used here to the palette's.
    std::map<std::string, std::string> recoloring;
    /// The turns that the shapes here may name.
    NamedTurns turns;
    int includeDepth = 0;
    bool isInPart = false;
};

/// A replacement keeps the shade that was asked for: with "paint" as "red", "paint.dark" is "red.dark".
std::string Recolored(const std::string& name, const Context& context) {
    // An exact entry goes first, so one for "paint.dark" beats one for "paint".
    if (context.recoloring.contains(name)) return context.recoloring.at(name);
    const std::size_t dot = name.find('.');
    const auto found = context.recoloring.find(name.substr(0, dot));
    if (found == context.recoloring.end()) return name;
    // The replacement's own shade gives way to the one asked for: with "paint" as "red.light",
    // "paint.dark" is "red.dark". A name without a dot has returned by now, so `dot` is a real
    // position.
    return found->second.substr(0, found->second.find('.')) + name.substr(dot);
}

class ModelReader {
public:
    explicit ModelReader(const ModelLibrary& library) : _library(library) {}

    Model Read(std::string_view name) {
        MeshBuilder builder;
        ReadShapes(_library.Source(name), {.builder = &builder});
        _model.name = name;
        _model.body = builder.Build();
        // Without parts, the whole and the body share one mesh.
        _model.mesh = _model.parts.empty() ? _model.body : Assemble();
        return std::move(_model);
    }

private:
    SharedMesh Assemble() const {
        MeshBuilder builder;
        builder.Append(*_model.body);
        for (const Model::Part& part : _model.parts) builder.At(part.pivot).Append(*part.mesh);
        return builder.Build();
    }

    void ReadShapes(const DataNode& shapes, const Context& context) {
        for (const DataNode& shape : shapes.Items()) {
            for (const ShapeCopy& copy : PlaceCopies(shape, context.turns)) {
                const Context inner = Enter(shape, copy, context);
                const std::optional<DataNode> part = shape.Find("part");
                // A part inside another part does not get a mesh of its own; it is drawn into the
                // outer one.
                if (part && !context.isInPart) {
                    ReadPart(part->AsText(), shape, inner);
                } else {
                    ReadShape(shape, inner);
                }
            }
        }
    }

    Context Enter(const DataNode& shape, const ShapeCopy& copy, const Context& outer) const {
        Context inner = outer;
        // The copy's transform goes on the right, so it acts first, within the axes of the group
        // around it.
        inner.transform *= copy.transform;
        if (const std::optional<DataNode> color = shape.Find("color")) {
            // Colours are looked up in the outer context, so a shape's "recolor" does not touch
            // its own "color". It also lets two names be swapped, since neither entry sees the
            // other.
            inner.color = _library.Palette()[ColorName(*color, copy.index, outer)];
        }
        if (const std::optional<DataNode> recolor = shape.Find("recolor")) {
            for (const auto& [from, to] : recolor->Fields()) inner.recoloring[from] = ColorName(to, copy.index, outer);
        }
        if (const std::optional<DataNode> turns = shape.Find("turns")) {
            for (const auto& [name, yaw] : turns->Fields()) inner.turns[name] = yaw.AsFloat();
        }
        return inner;
    }

    /// The copies of a shape take turns through a list of colours.
    std::string ColorName(const DataNode& field, int copyIndex, const Context& context) const {
        const std::vector<DataNode> choices = field.IsList() ? ReadSome(field) : std::vector{field};
        // Of two colours, copy 3 takes number 3 % 2 = 1, the second. The list must not be empty.
        const DataNode& choice = choices[copyIndex % choices.size()];
        std::string name = Recolored(choice.AsText(), context);
        // Checked here so that the error points at the field, which the palette's own lookup could
        // not do.
        if (!_library.Palette().Find(name)) choice.Fail("must name a colour of the palette");
        return name;
    }

    void ReadPart(std::string name, const DataNode& shape, Context context) {
        MeshBuilder builder(MeshBuilder::Undersides::Keep);
        // The last column is the translation. It becomes the pivot and is then cleared, which
        // leaves turns and scales baked into the part's mesh but puts the pivot at its origin.
        const Vec3 pivot = context.transform[3];
        context.transform[3] = Vec4(kZero, 1);
        context.builder = &builder;
        context.isInPart = true;
        ReadShape(shape, context);
        _model.parts.push_back({std::move(name), pivot, builder.Build()});
    }

    void ReadShape(const DataNode& shape, const Context& context) {
        const auto fields = shape.Fields();
        if (fields.empty()) shape.Fail("must not be empty");
        // The first field decides the kind, so the order of fields in the data matters.
        const auto& [kind, value] = fields.front();
        const Primitive* primitive = FindPrimitive(kind);
        if (primitive) {
            if (!context.color) shape.Fail("needs a color");
            // The builder is shared by many shapes, so its transform is set anew right before each
            // drawing.
            primitive->draw({shape, value, context.builder->At(context.transform), *context.color, _library.Font()});
        } else if (kind == "group") {
            ReadShapes(value, context);
        } else if (kind == "model") {
            Include(value, context);
        } else if (kind == "anchor") {
            AddAnchor(value.AsText(), context.transform);
        } else if (kind == "solid") {
            AddSolid(value, context.transform);
        } else {
            value.Fail("is not a kind of shape, which the first field must be");
        }
        std::vector<std::string_view> own = primitive ? primitive->options : std::vector<std::string_view>();
        own.push_back(kind);
        RefuseOtherFields(shape, kind, own, kCommonFields);
    }

    void Include(const DataNode& name, Context context) {
        // The context is a copy, so the count follows one chain of includes and does not add up
        // over neighbours.
        if (++context.includeDepth > kDeepestInclude) name.Fail("includes itself");
        // The entry is walked again instead of reusing a finished mesh, because the colours, turns
        // and transform from around it must reach its shapes.
        ReadShapes(_library.Source(_library.ReadName(name)), context);
    }

    void AddAnchor(std::string name, const Mat4& transform) {
        // The columns of the transform are its axes: 2 is where the anchor faces, 1 is its up and
        // 3 its position.
        _model.anchors.push_back({std::move(name), transform[3], LookRotation(transform[2], transform[1])});
    }

    void AddSolid(const DataNode& field, const Mat4& transform) {
        const Vec3 size = field.AsVec3();
        const Bounds box =
            Bounds{{-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}}.Transformed(transform);
        CheckHeight(field, box);
        _model.solids.push_back(box);
    }

    /// A solid on the ground is either stepped over on foot, or stands tall enough for the game to feel it as a wall
    /// when it looks for room. One in between would stop the player where the game finds room to stand.
    static void CheckHeight(const DataNode& field, const Bounds& box) {
        using Game::Bodies::kFeelerHeight;
        using Game::Bodies::kStepHeight;
        // A box that starts above step height is exempt. A top exactly at step height passes,
        // while one exactly at feeler height is refused.
        if (box.min.y > kStepHeight || box.max.y <= kStepHeight || box.max.y > kFeelerHeight) return;
        field.Fail(
            fmt::format("reaches {} m high, above the {} m that the player steps over and not above the {} m at "
                        "which walls are felt: make it lower, like a kerb, or higher, like a wall",
                        box.max.y, kStepHeight, kFeelerHeight));
    }

    const ModelLibrary& _library;
    Model _model;
};

}  // namespace

Model ReadModel(const ModelLibrary& library, std::string_view name) {
    return ModelReader(library).Read(name);
}

}  // namespace Town
