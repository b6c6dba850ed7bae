/*
 * Finds a model's parts and anchors by name through one linear search, and turns a miss into a
 * FatalError.
 */
#include "town/models/model.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/error.h"

namespace Town {
namespace {

template <class T>
const T& Named(const Model& model, const std::vector<T>& things, std::string_view kind, std::string_view name) {
    const auto found = std::ranges::find(things, name, &T::name);
    if (found == things.end()) throw FatalError(fmt::format("Model \"{}\" has no {} \"{}\"", model.name, kind, name));
    // The first match wins, so among parts that share a name the earliest one read is returned.
    return *found;
}

}  // namespace

const Model::Part& Model::PartNamed(std::string_view partName) const {
    return Named(*this, parts, "part", partName);
}

const Model::Anchor& Model::AnchorNamed(std::string_view anchorName) const {
    return Named(*this, anchors, "anchor", anchorName);
}

}  // namespace Town
