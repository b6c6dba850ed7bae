#include "town/layer_table.h"

#include "game/data/layers.h"

namespace Town {

void ApplyLayerTable(PhysicsWorld& physics) {
    using namespace Game::Layers;
    for (Layer layer = 0; layer < kLayerCount; ++layer) physics.SetLayersMetBy(layer, 0);
    // Only these four move, so their rows say it all.
    physics.SetLayersMetBy(Player, MaskOf(Default, Car, Zone, WalkZone));
    physics.SetLayersMetBy(Car, MaskOf(Default, Driveable, Player, Car, Rival, Zone, FinishLine));
    physics.SetLayersMetBy(Rival, MaskOf(Default, Driveable, Car, Rival, FinishLine));
    physics.SetLayersMetBy(AiCar, MaskOf(Driveable, LapLine));
}

}  // namespace Town
