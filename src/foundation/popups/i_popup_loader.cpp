/*
 * Builds a resource path from the last part of a class's qualified name.
 */
#include "foundation/popups/i_popup_loader.h"

#include "engine/core/type_name.h"

namespace Common::Popups::Loaders {

std::string TemplatePathOf(std::type_index type) {
    const std::string name = TypeName(type);
    // `A::B` gives "Popups/B". Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return "Popups/" + name.substr(name.rfind(':') + 1);
}

}  // namespace Common::Popups::Loaders
