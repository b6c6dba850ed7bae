/*
 * Reads one kind of ground from its data entry, looking up colors in the palette and sprinkles in
 * the model library.
 */
#include "town/scenery/surface.h"
#include "town/reading.h"

namespace Town {

Surface Surface::Read(const DataNode& entry, ModelLibrary& models) {
    RefuseOtherFields(entry, "surface", {"tile", "colors", "shuffled", "joints", "sprinkles", "areaPerSprinkle"});
    Surface surface;
    surface.tileSize = entry["tile"].AsVec2();
    if (surface.tileSize.x <= 0 || surface.tileSize.y <= 0) entry["tile"].Fail("must be positive");
    for (const DataNode& name : ReadSome(entry["colors"])) surface.colors.push_back(models.Palette().Read(name));
    if (const auto shuffled = entry.Find("shuffled")) surface.isShuffled = shuffled->AsBool();
    if (const auto joints = entry.Find("joints")) surface.jointColor = models.Palette().Read(*joints);
    // The area is read only along with sprinkles; without them it stays 0, so check that there are
    // sprinkles before dividing by it.
    if (const auto sprinkles = entry.Find("sprinkles")) {
        for (const Model* model : ReadModels(*sprinkles, models)) surface.sprinkles.push_back(model->mesh);
        surface.areaPerSprinkle = ReadPositive(entry["areaPerSprinkle"]);
    }
    return surface;
}

std::vector<const Model*> ReadModels(const DataNode& names, ModelLibrary& models) {
    std::vector<const Model*> found;
    // A lone name is wrapped as a list of one, so both forms share the loop.
    for (const DataNode& name : names.IsList() ? ReadSome(names) : std::vector{names}) {
        found.push_back(&models.Model(models.ReadName(name)));
    }
    return found;
}

}  // namespace Town
