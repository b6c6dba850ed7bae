#include "town/scenery/surface.h"

namespace Town {

Surface Surface::Read(const DataNode& entry, ModelLibrary& models) {
    Surface surface;
    surface.tileSize = entry["tile"].AsVec2();
    if (surface.tileSize.x <= 0 || surface.tileSize.y <= 0) entry["tile"].Fail("must be positive");
    for (const DataNode& name : entry["colors"].Items()) surface.colors.push_back(models.Palette().Read(name));
    if (surface.colors.empty()) entry["colors"].Fail("must not be empty");
    if (const auto shuffled = entry.Find("shuffled")) surface.isShuffled = shuffled->AsBool();
    if (const auto joints = entry.Find("joints")) surface.jointColor = models.Palette().Read(*joints);
    if (const auto sprinkles = entry.Find("sprinkles")) {
        for (const Model* model : ReadModels(*sprinkles, models)) surface.sprinkles.push_back(model->mesh);
        surface.areaPerSprinkle = ReadPositive(entry["areaPerSprinkle"]);
    }
    return surface;
}

std::vector<const Model*> ReadModels(const DataNode& names, ModelLibrary& models) {
    std::vector<const Model*> found;
    for (const DataNode& name : names.IsList() ? names.Items() : std::vector{names}) {
        if (!models.Has(name.AsText())) name.Fail("must name a model");
        found.push_back(&models.Model(name.AsText()));
    }
    if (found.empty()) names.Fail("must not be empty");
    return found;
}

float ReadPositive(const DataNode& number) {
    if (number.AsFloat() <= 0) number.Fail("must be positive");
    return number.AsFloat();
}

}  // namespace Town
