/*
 * Draws particles without moving them step by step: Spawn fixes each one's birth, velocity and
 * looks, and Age, Position and Facing work out the rest from the clock. Play throws the burst and,
 * if there is a rate, joins the world's emitters so that Emit can throw more until Stop. AppendTo
 * skips the dead, which stay in the list until the next particles are thrown or the system is
 * disabled.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr float kFastestSpin = 9;
/// Fractions of a particle's life.
constexpr float kPopIn = 0.08f;
constexpr float kPuffFade = 0.8f;
constexpr float kSolidFade = 0.25f;
constexpr float kConfettiAspect = 0.55f;

/// A white disc with a soft edge.
Sprite MakePuff() {
    constexpr int kSize = 32;
    constexpr float kSolidRadius = 0.45f;
    const auto texture = std::make_shared<Texture>(kSize, kSize);
    for (int i = 0; i < kSize * kSize; ++i) {
        // Pixel centres run from about -0.97 to 0.97 on both axes, so the corners lie beyond
        // radius 1 and are clear.
        const float radius = glm::length((Vec2(i % kSize, i / kSize) + 0.5f) / (kSize / 2.0f) - 1.0f);
        texture->pixels[i] = ToBytes(kWhite.WithAlpha(1 - glm::smoothstep(kSolidRadius, 1.0f, radius)));
    }
    return Sprite::Whole(texture);
}

}  // namespace

void ParticleSystem::Play() {
    if (!IsRunning() || _emitting) return;
    Spawn(_setup.burst);
    // Counts on the longest life, so it may outlast the last particle a little.
    if (_setup.burst > 0) _burstEnd = Time().Now() + _setup.seconds.max;
    // Without a rate it never counts as emitting, so each further Play throws another burst.
    if (_setup.rate <= 0) return;
    _emitting = true;
    Scene().Services().Resolve<RenderWorld>().emitters.Add(*this);
}

void ParticleSystem::Stop() {
    if (!_emitting) return;
    _emitting = false;
    Scene().Services().Resolve<RenderWorld>().emitters.Remove(*this);
}

bool ParticleSystem::IsPlaying() const {
    return _emitting || Time().Now() < _burstEnd;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    // Spawn appends and erasing keeps the order, so the last particle is the youngest; once it has
    // outlived the longest life, all are dead.
    if (_particles.empty() || Age(_particles.back()) > _setup.seconds.max) return bounds;
    // A square's corner is about 0.71 of its width from the centre, so the full width covers it
    // however it turns.
    const float reach = _setup.size.max * std::max(1.0f, _setup.growth);
    for (const Particle& particle : _particles) {
        const Vec3 position = Position(particle);
        bounds.Include(position - reach);
        bounds.Include(position + reach);
    }
    return bounds;
}

void ParticleSystem::AppendTo(DrawList& list, const Quat& view) const {
    static const Engine::Sprite kPuff = MakePuff();
    const bool isPuff = _setup.look == Look::Puff;
    const Engine::Sprite& picture = isPuff ? kPuff : _setup.sprite;
    const float aspect = picture ? picture.region.height / picture.region.width : kConfettiAspect;

    for (const Particle& particle : _particles) {
        const float life = Age(particle) / particle.seconds;
        if (life >= 1) continue;
        // Size 0.4 and growth 2 give a half-width of 0.3 at mid-life. The last factor swells the
        // particle from nothing at birth.
        const float half = particle.size / 2 * Lerp(1.0f, _setup.growth, life) * Clamp01(life / kPopIn);
        // Puffs fade from a fifth of their life onwards, the others only in the last quarter.
        const float alpha = particle.color.a * Clamp01((1 - life) / (isPuff ? kPuffFade : kSolidFade));
        const Quat facing = Facing(particle, view);
        const Vec3 right = facing * kRight * half, up = facing * kUp * (half * aspect);
        const Vec3 at = Position(particle);
        AppendQuad(list, {at - right - up, at + right - up, at + right + up, at - right + up}, picture,
                   particle.color.WithAlpha(alpha));
    }
}

void ParticleSystem::OnEnable() {
    UnlitRenderer::OnEnable();
    if (_setup.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    _particles.clear();
    _burstEnd = 0;
    UnlitRenderer::OnDisable();
}

void ParticleSystem::Emit() {
    // At 10 a second, a frame of 0.25 s owes 2.5: two are thrown and the half is kept, so the next
    // such frame throws three.
    _owed += _setup.rate * Time().Delta();
    const int count = static_cast<int>(_owed);
    _owed -= static_cast<float>(count);
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0) return;
    std::erase_if(_particles, [&](const Particle& particle) { return Age(particle) >= particle.seconds; });
    for (int i = 0; i < count; ++i) {
        const Quat heading = Transform().Rotation() * AngleAxis(Pick({0, 360}), kUp);
        // Picking the cosine spreads the particles evenly over the cone.
        const float rise = Pick({std::cos(glm::radians(_setup.spreadDegrees)), 1});
        const Vec3 direction(0, rise, std::sqrt(std::max(0.0f, 1 - rise * rise)));
        // The square root spreads births evenly over the disc instead of crowding its middle.
        // Sharing the heading makes particles born off-centre lean outwards. The list of colours
        // must not be empty.
        _particles.push_back({
            .birth = Time().Now(),
            .seconds = Pick(_setup.seconds),
            .origin = Transform().Position() + heading * kForward * (_setup.radius * std::sqrt(Pick({0, 1}))),
            .velocity = heading * direction * Pick(_setup.speed),
            .size = Pick(_setup.size),
            .spin = Pick({-kFastestSpin, kFastestSpin}),
            .color = _setup.colors.at(_luck.Range(0, static_cast<int>(_setup.colors.size()))),
        });
    }
}

float ParticleSystem::Age(const Particle& particle) const {
    return static_cast<float>(Time().Now() - particle.birth);
}

Vec3 ParticleSystem::Position(const Particle& particle) const {
    // The dead stay where they ended, so those still listed don't stretch the bounds.
    const float age = std::min(Age(particle), particle.seconds);
    const float drag = _setup.drag;
    // How far a unit of starting speed, and a unit of gravity, have carried it by now.
    const float coast = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // With a drag of 2, after 1 s coast is about 0.43 and fall about 0.28, against 1 and 0.5 in
    // still flight without drag.
    const float fall = drag > 0 ? (age - coast) / drag : age * age / 2;
    return particle.origin + particle.velocity * coast - kUp * (_setup.gravity * fall);
}

Quat ParticleSystem::Facing(const Particle& particle, const Quat& view) const {
    const float turn = particle.spin * Age(particle);
    // Starting from the view's rotation keeps the quad facing the viewer; only its roll changes.
    if (_setup.look != Look::Confetti) return view * glm::angleAxis(turn / 3, kForward);
    // Paper tumbles as well as turns, each scrap from an angle of its own.
    return view * glm::angleAxis(turn + particle.spin, kForward) * glm::angleAxis(2 * turn, kRight);
}

}  // namespace Engine
