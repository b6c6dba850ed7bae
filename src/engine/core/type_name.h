#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// The name of a type as the source spells it, namespaces included.
std::string TypeName(std::type_index type);

}  // namespace Engine
