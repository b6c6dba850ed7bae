/*
 * Fades the marks over two seconds once the skid ends: one second on, the value is 0.5 and so is
 * the alpha.
 */
#include "game/vehicles/skid_marks.h"

#include "engine/core/frame_time.h"

namespace Quenra {
namespace {

constexpr float kFadeSeconds = 2;

}  // namespace

void SkidMarks::FixedUpdate() {
    SkidEmitter::FixedUpdate();
    fadeOutSpeed = skidMark->IsEmitting() ? 0 : fadeOutSpeed + FrameTime::kFixedDelta / kFadeSeconds;
    skidMark->SetColor(kBlack.WithAlpha(Clamp01(1 - fadeOutSpeed)));
    if (fadeOutSpeed > 1) skidMark->Clear();
}

}  // namespace Quenra
