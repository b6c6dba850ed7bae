#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "town/models/model.h"
#include "town/models/palette.h"
#include "town/models/sign_font.h"

namespace Town {

/// Every model of assets/models, by name. A model is checked and meshed when it is first asked for, then kept.
/// An unknown name or a faulty model is a FatalError.
class ModelLibrary {
public:
    explicit ModelLibrary(const Assets& assets);

    /// Takes in one more file's models.
    void Add(const DataNode& file);

    bool Has(std::string_view name) const { return _sources.contains(name); }
    std::vector<std::string> Names() const;
    /// A field of designer data that names a model.
    std::string ReadName(const DataNode& name) const;
    const Town::Model& Model(std::string_view name);
    /// The whole model at rest; a car has its wheels on.
    SharedMesh Mesh(std::string_view name) { return Model(name).mesh; }
    CarLook Car(std::string_view name);

    const Town::Palette& Palette() const { return _palette; }
    const SignFont& Font() const { return _font; }
    /// A model's entry in its file.
    const DataNode& Source(std::string_view name) const;

private:
    Town::Palette _palette;
    SignFont _font;
    std::map<std::string, DataNode, std::less<>> _sources;
    std::map<std::string, Town::Model, std::less<>> _models;
};

}  // namespace Town
