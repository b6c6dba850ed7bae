/*
 * Switches one wheel's trail and smoke together from the controller's skid state, acting only when
 * that state changes, so that a long slide doesn't restart the smoke at each physics step.
 */
#include "game/vehicles/skid_emitter.h"

#include "engine/scene/game_object.h"

namespace Quenra {

void SkidEmitter::Awake() {
    smoke = Object().Get<ParticleSystem>();
    skidMark = Object().Get<TrailRenderer>();
    skidMark->SetEmitting(false);
    skidMark->SetWidth(carController->Handling().skidWidth);
}

void SkidEmitter::OnDisable() {
    Emit(false);
    skidMark->SetEnabled(false);
}

void SkidEmitter::Emit(bool emitting) {
    if (emitting == skidMark->IsEmitting()) return;
    skidMark->SetEmitting(emitting);
    if (emitting) {
        smoke->Play();
    } else {
        smoke->Stop();
    }
}

}  // namespace Quenra
