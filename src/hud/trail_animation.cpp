/*
 * Sends a row of ready-made images from one point to another, each starting a little after the one
 * before. AnimateCollection finds the icon of a kind, puts its sprite on the images and gives
 * Animate a step callback that pulses the icon. Animate hands each image to Fly, which builds its
 * tweens and reports the landing.
 */
#include "hud/trail_animation.h"

#include <algorithm>

#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Game::UI {
namespace {

constexpr float kFlightSeconds = 1.5f;
constexpr float kSecondsBetweenImages = 0.12f;
constexpr float kJumpPower = 20;
constexpr float kCanvasUnitsPerJumpPower = 6;
constexpr float kStartScale = 0.5f;
constexpr float kPeakScale = 1.7f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.055f;

void Call(const TrailAnimation::Callback& callback) {
    if (callback) callback();
}

}  // namespace

void TrailAnimation::Inject(Container& container) {
    container.Fill(_defaultIcons, _haptics);
}

void TrailAnimation::AnimateCollection(CollectionType type, Vec3 start, Callback onComplete, Callback onStepComplete) {
    const auto record = std::ranges::find(*_defaultIcons, type, &Data::CollectionDefaultIcon::Type);
    // A kind with no record has nowhere to fly, so completion is reported at once and no step is.
    if (record == _defaultIcons->end()) return Call(onComplete);

    Engine::Transform& icon = record->UITransform->Transform();
    // Noted for every kind that shares the icon, or a later one might take a pulse for the icon's true size.
    for (const Data::CollectionDefaultIcon& other : *_defaultIcons) {
        // try_emplace keeps the first scale noted, so a call made in mid-pulse cannot overwrite
        // it.
        if (other.UITransform == record->UITransform) _defaultIconsScale.try_emplace(other.Type, icon.LocalScale());
    }
    const Vec3 restingScale = _defaultIconsScale.at(type);
    icon.SetLocalScale(restingScale);
    for (Image* image : _images) image->SetSprite(record->Sprite);

    Animate(start, icon.Position(), std::move(onComplete), [this, &icon, restingScale, onStepComplete] {
        Call(onStepComplete);
        Pulse(icon, restingScale);
    });
}

void TrailAnimation::Animate(Vec3 startPos, Vec3 endPos, Callback onComplete, Callback onStepComplete) {
    if (_images.empty()) return Call(onComplete);
    for (std::size_t i = 0; i < _images.size(); ++i) {
        const bool isLast = i + 1 == _images.size();
        // Images set off at 0, 0.12, 0.24 seconds and so on and fly equally long, so the last in
        // the list lands last and can report completion for all.
        Fly(*_images[i], startPos, endPos, static_cast<float>(i) * kSecondsBetweenImages, [=] {
            Call(onStepComplete);
            if (isLast) Call(onComplete);
        });
    }
}

void TrailAnimation::Fly(Image& image, Vec3 startPos, Vec3 endPos, float delay, Callback onLanded) {
    Engine::Transform& flier = image.Transform();
    flier.SetPosition(startPos);
    flier.SetLocalScale(Vec3(kStartScale));

    // 20 * 6 gives a jump of 120 canvas units, which is 240 pixels at a scale factor of 2.
    const float height = kJumpPower * kCanvasUnitsPerJumpPower * _canvas.ScaleFactor();
    Tweens()
        .Jump(flier, endPos, height, kFlightSeconds)
        .SetDelay(delay)
        .SetEase(Ease::InSine)
        .OnStart([&image] { image.SetEnabled(true); })
        .OnComplete([this, &image, onLanded = std::move(onLanded)] {
            image.SetEnabled(false);
            _haptics->Play(HapticPreset::SoftImpact);
            onLanded();
        });
    // Grows from 0.5 to 1.7 in the first 0.75 seconds of flight; the shrinking to nothing is
    // started by the end of that growth and fills the other half.
    Tweens()
        .Scale(flier, Vec3(kPeakScale), kFlightSeconds / 2)
        .SetDelay(delay)
        .SetEase(Ease::InSine)
        .OnComplete([this, &flier] { Tweens().Scale(flier, kZero, kFlightSeconds / 2).SetEase(Ease::OutSine); });
}

void TrailAnimation::Pulse(Engine::Transform& icon, Vec3 restingScale) {
    // Pulses that overlap would each swell the icon further, and leave it swollen.
    Tweens().Kill(icon);
    icon.SetLocalScale(restingScale);
    // One loop up and one back take 0.11 seconds, just under the 0.12 between two landings.
    Tweens().Scale(icon, restingScale * kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace Game::UI
