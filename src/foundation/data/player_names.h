#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "foundation/namespaces.h"

namespace Data::PlayerNames {

/// Up to 224 first names. No entry of the list is drawn twice, but 19 names are in it twice.
std::vector<std::string> GetRandomUniqueNames(int count, Random& random);

}  // namespace Data::PlayerNames
