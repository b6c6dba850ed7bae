#pragma once

#include <string_view>

#include "town/models/model.h"

namespace Town {

class ModelLibrary;

/// Checks and meshes one of a library's models: places, copies and colours its shapes, and follows its includes.
Model ReadModel(const ModelLibrary& library, std::string_view name);

}  // namespace Town
