#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/render_world.h"
#include "engine/render/unlit_renderer.h"

namespace Engine {

/// Throws particles along its object's +y; once born they fly free of it. Their flight is only worked out when they
/// are drawn, and their luck is their own, so they neither slow the game down nor change it.
class ParticleSystem final : public UnlitRenderer, private IEmitter {
public:
    enum class Look { Puff, Confetti, Sprite };

    /// Each particle picks a value between the two.
    struct Span {
        float min, max;
    };

    struct Setup {
        Look look = Look::Puff;
        /// Each particle picks one.
        std::vector<Color> colors{kWhite};
        /// For Look::Sprite.
        Engine::Sprite sprite;
        /// Thrown at once by Play.
        int burst = 0;
        /// Thrown each second between Play and Stop.
        float rate = 0;
        /// Plays whenever its object becomes active.
        bool playOnEnable = false;
        Span seconds{0.8f, 1.2f};
        Span speed{2, 4};
        /// Metres across at birth.
        Span size{0.3f, 0.5f};
        /// The size at death over the size at birth.
        float growth = 1;
        /// The widest angle to +y: 180 is every way.
        float spreadDegrees = 30;
        /// How far from the object a particle may be born, in its x-z plane.
        float radius = 0;
        /// Downwards, in m/s²; negative rises.
        float gravity = 0;
        /// Air resistance: speed falls to about a third in 1 / drag seconds.
        float drag = 0;
    };

    explicit ParticleSystem(Setup setup) : UnlitRenderer(Kind::Particles), _setup(std::move(setup)) {}

    /// Does nothing on an inactive object, or while already emitting.
    void Play();
    /// Stops emitting; the particles in the air live on. Deactivating the object removes those too.
    void Stop();
    /// Emitting, or some of a burst is still in the air.
    bool IsPlaying() const;

    Bounds WorldBounds() const override;
    void AppendTo(DrawList& list, const Quat& view) const override;

private:
    struct Particle {
        double birth;
        float seconds;
        Vec3 origin, velocity;
        float size;
        /// Radians a second.
        float spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Emit() override;
    void Spawn(int count);
    float Pick(Span span) { return _luck.Range(span.min, span.max); }
    float Age(const Particle& particle) const;
    Vec3 Position(const Particle& particle) const;
    Quat Facing(const Particle& particle, const Quat& view) const;

    Setup _setup;
    Engine::Random _luck{1};
    std::vector<Particle> _particles;
    double _burstEnd = 0;
    /// The fraction of a particle that the rate still owes.
    float _owed = 0;
    bool _emitting = false;
};

}  // namespace Engine
