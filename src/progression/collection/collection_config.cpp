/*
 * Lets a config ask for its current milestone, which depends on progress the controller keeps.
 */
#include "progression/collection/collection_config.h"

#include "progression/collection/i_collection_controller.h"

namespace Game::Collection {

const CollectionMilestone& CollectionConfig::CurrentMilestone(const ICollectionController& controller) const {
    return controller.GetCurrentMilestone(*this);
}

}  // namespace Game::Collection
