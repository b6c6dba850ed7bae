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

constexpr std::string_view kFields[] = {"ground",  "closed",  "lid", "model", "line",  "scatter", "plan",   "area",
                                        "through", "spacing", "at",  "turn",  "scale", "repeat",  "around", "mirror"};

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

}  // namespace

PlanLibrary::PlanLibrary(const Assets& assets, ModelLibrary& models) : _models(models) {
    for (const auto& [name, entry] : assets.Load("town/surfaces.json").Fields()) {
        _surfaces.emplace(name, Surface::Read(entry, models));
    }
    for (const std::string& file : assets.List("town/plans")) {
        for (const auto& [name, entries] : assets.Load(file).Fields()) {
            if (!_sources.emplace(name, entries).second) entries.Fail("is the name of another plan");
        }
    }
}

const Plan& PlanLibrary::Named(const std::string& name) {
    if (const auto known = _plans.find(name); known != _plans.end()) return known->second;
    const auto source = _sources.find(name);
    if (source == _sources.end()) throw FatalError("assets/town/plans has no plan \"" + name + "\".");
    if (!_beingRead.insert(name).second) source->second.Fail("includes itself");
    Plan plan;
    for (const DataNode& entry : source->second.Items()) ReadEntry(entry, plan);
    _beingRead.erase(name);
    return _plans[name] = std::move(plan);
}

void PlanLibrary::ReadEntry(const DataNode& entry, Plan& plan) {
    RefuseOtherFields(entry, "plan's entry", {}, kFields);
    const std::vector<Plan> variants = ReadVariants(entry);
    for (const ShapeCopy& copy : PlaceCopies(entry))
        plan.Include(variants[copy.index % variants.size()], copy.transform);
}

std::vector<Plan> PlanLibrary::ReadVariants(const DataNode& entry) {
    if (const auto names = entry.Find("model")) {
        std::vector<Plan> variants;
        for (const Model* model : ReadModels(*names, _models)) variants.emplace_back().Place(*model, Mat4(1));
        return variants;
    }
    if (entry.Find("ground")) return {ReadPatch(entry)};
    if (entry.Find("line")) return {ReadLine(entry)};
    if (entry.Find("scatter")) return {ReadScatter(entry)};
    if (const auto name = entry.Find("plan")) return {ReadInclude(*name)};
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

Plan PlanLibrary::ReadLine(const DataNode& entry) {
    const std::vector<const Model*> panels = ReadModels(entry["line"], _models);
    const std::vector<DataNode> points = entry["through"].Items();
    if (points.size() < 2) entry["through"].Fail("must list at least two points");
    Plan plan;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = ReadGround(points[i - 1]);
        const Vec3 to = ReadGround(points[i]);
        if (from == to) points[i].Fail("must differ from the point before it");
        plan.PlaceLine(panels, from, to);
    }
    return plan;
}

Plan PlanLibrary::ReadScatter(const DataNode& entry) {
    const std::vector<const Model*> choices = ReadModels(entry["scatter"], _models);
    const Bounds area = ReadArea(entry["area"]);
    const Vec3 counts = glm::max(glm::round(area.Size() / ReadPositive(entry["spacing"])), 1.0f);
    const Vec3 square = area.Size() / counts;
    // Seeded by its own place, so that editing one entry does not rearrange the others.
    Random random(static_cast<std::uint64_t>(glm::dot(area.min, area.min) + area.Size().x));
    const auto spread = [&random](float most) { return random.Range(-most, most); };
    Plan plan;
    for (int row = 0; row < counts.z; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Model& model = *choices[random.Range(0, static_cast<int>(choices.size()))];
            const Vec3 place{column + 0.5f + spread(kScatterStray), 0, row + 0.5f + spread(kScatterStray)};
            const Quat rotation = AngleAxis(spread(180), kUp);
            plan.Place(model, Compose(area.min + place * square, rotation, Vec3(1 + spread(kScatterSizeSpread))));
        }
    }
    return plan;
}

const Plan& PlanLibrary::ReadInclude(const DataNode& name) {
    if (!_sources.contains(name.AsText())) name.Fail("must name a plan");
    return Named(name.AsText());
}

}  // namespace Town
