#include "foundation/extensions/array_extensions.h"

#include <ctime>

namespace Extensions::ArrayExtensions {

Random& ShuffleGenerator() {
    static Random rng(static_cast<std::uint64_t>(std::time(nullptr)));
    return rng;
}

}  // namespace Extensions::ArrayExtensions
