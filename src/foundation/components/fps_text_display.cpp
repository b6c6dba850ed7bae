/*
 * Shows the rate of the latest frame, not an average, as a whole number.
 */
#include "foundation/components/fps_text_display.h"

#include <cmath>
#include <string>

#include "engine/core/frame_time.h"
#include "engine/scene/game_object.h"

namespace Common::Components {
namespace {

constexpr double kRefreshSeconds = 0.5;

}  // namespace

void FPSTextDisplay::Start() {
    _fpsDisplay = Object().Get<Label>();
}

void FPSTextDisplay::Update() {
    if (Time().Now() - _calcTime < kRefreshSeconds - kTimeTolerance) return;
    _calcTime = Time().Now();
    // Uses real time; a frame of 0.02 seconds reads as 50.
    _fpsDisplay->SetText(std::to_string(std::lrint(1 / Time().Delta(Clock::Real))));
}

}  // namespace Common::Components
