/*
 * Loads templates asynchronously and keeps a list of the classes still awaited, which decides
 * whether an answer is passed on.
 */
#include "foundation/popups/async_popup_loader.h"

#include <algorithm>

namespace Common::Popups::Loaders {

void AsyncPopupLoader::Load(std::type_index type, Completion onComplete) {
    _loadingPopups.push_back(type);
    _resources->LoadAsync<Template>(_lifetime, TemplatePathOf(type), [this, type, onComplete](const Template* loaded) {
        // Entries are matched by class, not by load. If one of two loads of a class is cancelled,
        // the first answer is delivered and the second dropped.
        if (std::ranges::find(_loadingPopups, type) == _loadingPopups.end()) return;
        if (onComplete) onComplete(loaded);
        Cancel(type);
    });
}

void AsyncPopupLoader::Cancel(std::type_index type) {
    const auto entry = std::ranges::find(_loadingPopups, type);
    if (entry != _loadingPopups.end()) _loadingPopups.erase(entry);
}

}  // namespace Common::Popups::Loaders
