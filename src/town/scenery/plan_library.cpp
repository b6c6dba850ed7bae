/*
 * Works out plans from their data on demand. The constructor reads the surfaces but only stores
 * the plans' entries; Named has Read go through them when a plan is first wanted, and keeps the
 * result. ReadEntry places the copies of what ReadVariants makes of an entry, and an entry that
 * names another plan leads back to Named, or to Read if openings must stay free. Plans read around
 * openings fit a single place, so they are not kept.
 */
#include "town/scenery/plan_library.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "town/models/shape_placement.h"
#include "town/reading.h"

namespace Town {
namespace {

/// How far a scattered thing strays from the middle of its square, in squares, and how much its size varies.
constexpr float kScatterStray = 0.3f;
constexpr float kScatterSizeSpread = 0.18f;
/// A model that reaches no further than this into an opening only touches its edge, and stays.
constexpr float kTouching = 0.01f;

// Entries are checked against this list, so a field that is new to them has to be added here too.
constexpr std::string_view kFields[] = {"ground", "closed", "lid",     "model",  "line",    "scatter",
                                        "plan",   "area",   "through", "open",   "spacing", "at",
                                        "turn",   "scale",  "repeat",  "around", "mirror"};

// The four numbers become min.x, min.z, max.x and max.z, at height 0: [0, 0, 64, 32] is 64 along x
// and 32 along z. An area without width or depth is refused as well.
Bounds ReadArea(const DataNode& field) {
    const std::vector<DataNode> sides = field.Items();
    if (sides.size() != 4) field.Fail("must be [west, south, east, north]");
    const Bounds area{{sides[0].AsFloat(), 0, sides[1].AsFloat()}, {sides[2].AsFloat(), 0, sides[3].AsFloat()}};
    if (area.Size().x <= 0 || area.Size().z <= 0) field.Fail("must have its west and south sides first");
    return area;
}

Plan SolidPlan(const Bounds& solid) {
    Plan plan;
    plan.solids.push_back(solid);
    return plan;
}

// Compares boxes as seen from above, whatever their heights. The model's box is used and not its
// shape, so a turned model can count as inside when only an empty corner of its box is. With an
// opening that starts at x = 10, a body that ends at 10.005 stays.
bool ReachesInto(const Model& model, const Mat4& transform, const Bounds& opening) {
    const Bounds body = model.mesh->bounds.Transformed(transform);
    return body.max.x > opening.min.x + kTouching && body.min.x < opening.max.x - kTouching &&
           body.max.z > opening.min.z + kTouching && body.min.z < opening.max.z - kTouching;
}

bool ReachesAnyOf(const Model& model, const Mat4& transform, std::span<const Bounds> openings) {
    return std::ranges::any_of(openings, [&](const Bounds& opening) { return ReachesInto(model, transform, opening); });
}

/// What is left of a straight line once the part inside `opening` is taken out, as lines of their own. A cut falls
/// exactly on the opening's edge.
std::vector<std::pair<Vec3, Vec3>> CutOut(Vec3 from, Vec3 to, const Bounds& opening) {
    const Vec3 way = to - from;
    // Fractions of the way from `from` to `to`, narrowed by one axis after the other. A line from
    // x = 0 to 20 through an opening from 8 to 12 ends with 0.4 and 0.6, which leaves 0 to 8 and
    // 12 to 20.
    float enter = 0, leave = 1;
    // Where the line crosses each side of the opening, and which side it is at either end of the part inside.
    int enterSide = -1, leaveSide = -1;
    for (const int axis : {0, 2}) {
        // A line that keeps its place on this axis never crosses these two sides, and dividing by
        // its way would be dividing by zero. It is either outside or on the edge all along, and
        // stays whole, or this axis sets no limit.
        if (way[axis] == 0) {
            if (from[axis] <= opening.min[axis] || from[axis] >= opening.max[axis]) return {{from, to}};
            continue;
        }
        float near = (opening.min[axis] - from[axis]) / way[axis];
        float far = (opening.max[axis] - from[axis]) / way[axis];
        // A line that runs down the axis meets the opening's max side first.
        if (near > far) std::swap(near, far);
        if (near > enter) enter = near, enterSide = axis;
        if (far < leave) leave = far, leaveSide = axis;
    }
    // The line ends before the opening, starts after it or passes it by. For the line from 0 to
    // 20, an opening from 30 to 40 gives 1.5 and 1.
    if (enter >= leave) return {{from, to}};
    const auto pointAt = [&](float t, int axis, bool isEntering) {
        Vec3 point = from + way * t;
        // Multiplying by a fraction can miss the edge by a rounding error, so the crossed
        // coordinate is copied from the opening. Going up an axis a line enters at min and leaves
        // at max, going down it is the other way round.
        if (axis >= 0) point[axis] = (way[axis] > 0) == isEntering ? opening.min[axis] : opening.max[axis];
        return point;
    };
    const float length = glm::length(way);
    std::vector<std::pair<Vec3, Vec3>> pieces;
    // A sliver is dropped, since PlaceLine would squeeze a whole panel into it. A line that lies
    // entirely inside leaves no pieces.
    if (enter * length > kTouching) pieces.emplace_back(from, pointAt(enter, enterSide, true));
    if ((1 - leave) * length > kTouching) pieces.emplace_back(pointAt(leave, leaveSide, false), to);
    return pieces;
}

}  // namespace

PlanLibrary::PlanLibrary(const Assets& assets, ModelLibrary& models) : _models(models) {
    for (const auto& [name, entry] : assets.Load("town/surfaces.json").Fields()) {
        // Patches point at these surfaces, which a std::map never moves as it grows.
        _surfaces.emplace(name, Surface::Read(entry, models));
    }
    for (const std::string& file : assets.List("town/plans")) Add(assets.Load(file));
}

void PlanLibrary::Add(const DataNode& file) {
    for (const auto& [name, entries] : file.Fields()) {
        // Names are shared by all files, and emplace leaves the first plan of a name untouched
        // when a second one turns up.
        if (!_sources.emplace(name, entries).second) entries.Fail("is the name of another plan");
    }
}

const Plan& PlanLibrary::Named(const std::string& name) {
    if (const auto known = _plans.find(name); known != _plans.end()) return known->second;
    const auto source = _sources.find(name);
    if (source == _sources.end()) throw FatalError("assets/town/plans has no plan \"" + name + "\".");
    // The right side is evaluated first, so a plan that fails to read leaves no empty one behind
    // under its name. Reading can add further plans through Named, which does not disturb
    // references that were handed out before.
    return _plans[name] = Read(name, {});
}

Plan PlanLibrary::Read(const std::string& name, const Openings& openings) {
    const DataNode& source = _sources.at(name);
    // A name stays in the set while its entries are read. If A includes B and B includes A, the
    // second insertion of A fails here instead of recursing without end. It is taken out
    // afterwards, so that a plan can be included many times side by side.
    if (!_beingRead.insert(name).second) source.Fail("includes itself");
    Plan plan;
    for (const DataNode& entry : source.Items()) ReadEntry(entry, openings, plan);
    _beingRead.erase(name);
    return plan;
}

void PlanLibrary::ReadEntry(const DataNode& entry, const Openings& openings, Plan& plan) {
    RefuseOtherFields(entry, "plan's entry", {}, kFields);
    Openings own;
    // The entry's own opening is given in the space before copying, so it moves along with each
    // copy and needs no transform.
    if (const auto open = entry.Find("open")) own.push_back(ReadArea(*open));
    if (openings.empty()) {
        const std::vector<Plan> variants = ReadVariants(entry, own);
        // Without openings from outside, the variants are the same for all copies and are read
        // just once. They take turns by index: of three models, copy 4 gets variant 1.
        for (const ShapeCopy& copy : PlaceCopies(entry))
            plan.Include(variants[copy.index % variants.size()], copy.transform);
        return;
    }
    // Each copy stands elsewhere in the openings, so each is read on its own, with them in its own space.
    for (const ShapeCopy& copy : PlaceCopies(entry)) {
        Openings inside = own;
        // An opening from x = 64 to 70 lies from 0 to 6 for a copy that was moved 64 along x.
        const Mat4 back = glm::inverse(copy.transform);
        for (const Bounds& opening : openings)
            inside.push_back(copy.transform == Mat4(1) ? opening : opening.Transformed(back));
        const std::vector<Plan> variants = ReadVariants(entry, inside);
        plan.Include(variants[copy.index % variants.size()], copy.transform);
    }
}

std::vector<Plan> PlanLibrary::ReadVariants(const DataNode& entry, const Openings& openings) {
    if (const auto names = entry.Find("model")) {
        std::vector<Plan> variants;
        for (const Model* model : ReadModels(*names, _models)) {
            // A model that is left out still leaves an empty plan in its place. Otherwise the
            // later models would move up and the copies would change their models.
            Plan& variant = variants.emplace_back();
            if (!ReachesAnyOf(*model, Mat4(1), openings)) variant.Place(*model, Mat4(1));
        }
        return variants;
    }
    // The first kind found decides, in the order of these tests. Ground, closed areas and lids
    // keep their full size whatever the openings are.
    if (entry.Find("ground")) return {ReadPatch(entry)};
    if (entry.Find("line")) return {ReadLine(entry, openings)};
    if (entry.Find("scatter")) return {ReadScatter(entry, openings)};
    if (const auto name = entry.Find("plan")) return {ReadInclude(*name, openings)};
    if (const auto area = entry.Find("closed")) return {SolidPlan(WallOn(ReadArea(*area)))};
    if (const auto area = entry.Find("lid")) return {SolidPlan(LidOver(ReadArea(*area)))};
    entry.Fail("must be a model, ground, line, scatter, plan, closed or lid");
}

Plan PlanLibrary::ReadPatch(const DataNode& entry) const {
    const auto surface = _surfaces.find(entry["ground"].AsText());
    if (surface == _surfaces.end()) entry["ground"].Fail("must name a surface");
    Plan plan;
    plan.patches.push_back({&surface->second, ReadArea(entry["area"])});
    return plan;
}

Plan PlanLibrary::ReadLine(const DataNode& entry, const Openings& openings) {
    const std::vector<const Model*> panels = ReadModels(entry["line"], _models);
    const std::vector<DataNode> points = entry["through"].Items();
    if (points.size() < 2) entry["through"].Fail("must list at least two points");
    Plan plan;
    // Each leg is a line of its own, so the panels start again with the first one at every point
    // and are stretched to fit that leg.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = ReadGround(points[i - 1]);
        const Vec3 to = ReadGround(points[i]);
        // A leg without length would give PlaceLine no direction to turn its panels to.
        if (from == to) points[i].Fail("must differ from the point before it");
        std::vector<std::pair<Vec3, Vec3>> pieces{{from, to}};
        // Each opening cuts what the ones before it left. Openings from 4 to 6 and from 12 to 14
        // turn a line of 20 into 0 to 4, 6 to 12 and 14 to 20.
        for (const Bounds& opening : openings) {
            std::vector<std::pair<Vec3, Vec3>> left;
            for (const auto& [start, end] : pieces)
                std::ranges::copy(CutOut(start, end, opening), std::back_inserter(left));
            pieces = std::move(left);
        }
        for (const auto& [start, end] : pieces) plan.PlaceLine(panels, start, end);
    }
    return plan;
}

Plan PlanLibrary::ReadScatter(const DataNode& entry, const Openings& openings) {
    const std::vector<const Model*> choices = ReadModels(entry["scatter"], _models);
    const Bounds area = ReadArea(entry["area"]);
    // An area of 20 by 11 with a spacing of 4 gets 5 by 3 squares, each 4 by 3.67, so that they
    // fill it exactly. The minimum of 1 gives a narrow area its one row, and keeps the flat y axis
    // from dividing 0 by 0 below.
    const Vec3 counts = glm::max(glm::round(area.Size() / ReadPositive(entry["spacing"])), 1.0f);
    const Vec3 square = area.Size() / counts;
    // Seeded by its own place, so that editing one entry does not rearrange the others.
    Random random(static_cast<std::uint64_t>(glm::dot(area.min, area.min) + area.Size().x));
    const auto spread = [&random](float most) { return random.Range(-most, most); };
    Plan plan;
    for (int row = 0; row < counts.z; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Model& model = *choices[random.Range(0, static_cast<int>(choices.size()))];
            // With a stray of 0.3 a thing stands between 0.2 and 0.8 of its square, so neighbours'
            // positions never coincide.
            const Vec3 place{column + 0.5f + spread(kScatterStray), 0, row + 0.5f + spread(kScatterStray)};
            const Quat rotation = AngleAxis(spread(180), kUp);
            const Mat4 transform = Compose(area.min + place * square, rotation, Vec3(1 + spread(kScatterSizeSpread)));
            // Tested only after all of the square's random draws, so that an opening removes
            // things without rearranging the rest.
            if (!ReachesAnyOf(model, transform, openings)) plan.Place(model, transform);
        }
    }
    return plan;
}

Plan PlanLibrary::ReadInclude(const DataNode& name, const Openings& openings) {
    if (!_sources.contains(name.AsText())) name.Fail("must name a plan");
    // With nothing to leave free, a copy of the kept plan will do. Otherwise the plan is read
    // afresh, as its lines and models depend on where these openings fall.
    return openings.empty() ? Named(name.AsText()) : Read(name.AsText(), openings);
}

}  // namespace Town
