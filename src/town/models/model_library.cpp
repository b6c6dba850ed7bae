/*
 * Collects model entries by name from the asset files, and meshes one when it is first asked for.
 * Construction loads the palette and the sign font, then the entries. Model() hands the library
 * itself to ReadModel, which reads entries, colours and the font back from it.
 */
#include "town/models/model_library.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "town/models/model_reader.h"

namespace Town {

ModelLibrary::ModelLibrary(const Assets& assets)
    : _palette(assets.Load("palette.json")), _font(assets.Load("sign_font.json")) {
    for (const std::string& file : assets.List("models")) Add(assets.Load(file));
}

void ModelLibrary::Add(const DataNode& file) {
    for (const auto& [name, source] : file.Fields()) {
        // emplace keeps the earlier entry and reports the clash, so a name must be unique across
        // files.
        if (!_sources.emplace(name, source).second) source.Fail("is already the name of another model");
    }
}

std::vector<std::string> ModelLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : _sources) names.push_back(name);
    return names;
}

std::string ModelLibrary::ReadName(const DataNode& name) const {
    if (!Has(name.AsText())) name.Fail("must name a model");
    return name.AsText();
}

const Model& ModelLibrary::Model(std::string_view name) {
    auto found = _models.find(name);
    // ReadModel finishes before anything is stored, so a model that throws leaves no entry behind.
    if (found == _models.end()) found = _models.emplace(name, ReadModel(*this, name)).first;
    return found->second;
}

CarLook ModelLibrary::Car(std::string_view name) {
    const Town::Model& model = Model(name);
    const Model::Part& front = model.PartNamed("front_wheel");
    const Model::Part& rear = model.PartNamed("rear_wheel");
    const Bounds& bounds = model.body->bounds;
    // A front pivot of (-0.8, 0.3, 1.2) gives (0.8, 0.3, 1.2). The rear one keeps its sign in z,
    // as it may lie behind the origin.
    return {.body = model.body,
            .wheel = front.mesh,
            .frontWheel = glm::abs(front.pivot),
            .rearWheel = {std::abs(rear.pivot.x), rear.pivot.y, rear.pivot.z},
            .size = {bounds.Size().x, bounds.max.y, bounds.Size().z}};
}

const DataNode& ModelLibrary::Source(std::string_view name) const {
    const auto found = _sources.find(name);
    if (found == _sources.end()) throw FatalError(fmt::format("No file in models/ has a model \"{}\"", name));
    return found->second;
}

}  // namespace Town
