/*
 * Warns of a refused part, giving the refusal's own reason and the part's path.
 */
#include "foundation/services/record_reader.h"

#include "engine/core/log.h"

namespace Services {

void RecordReader::LogLeftOut(const DataNode& node, const FatalError& error) {
    Log::Warning("{}; going on without {}", error.what(), node.Path());
}

}  // namespace Services
