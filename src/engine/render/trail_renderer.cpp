/*
 * Keeps a ribbon as a list of timed points and draws a quad between neighbours. While the
 * component is both running and emitting it is in the render world's emitter roster, whose tick
 * calls Emit to lay points. Age alone fades the pieces, so marks go on fading after emitting
 * stops.
 */
#include "engine/render/trail_renderer.h"

#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr float kShortestPiece = 0.3f;
/// A longer step is a jump to somewhere else, which leaves no mark.
constexpr float kLongestPiece = 5;
/// Clears road paint and kerbs.
constexpr float kLift = 0.06f;
/// The part of its time in which a piece fades.
constexpr float kFade = 0.4f;

}  // namespace

void TrailRenderer::SetEmitting(bool emitting) {
    if (emitting == _emitting) return;
    _emitting = emitting;
    if (IsRunning()) SetLaying(emitting);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    // Points are in the order they were laid, so once the newest has faded out, all have.
    if (_points.empty() || Freshness(_points.back()) == 0) return bounds;
    for (const Point& point : _points) bounds.Include(point.position);
    return {bounds.min - _setup.width, bounds.max + _setup.width};
}

void TrailRenderer::AppendTo(DrawList& list, const Quat&) const {
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Point &from = _points[i - 1], &to = _points[i];
        // A zero across marks the start of a ribbon, so no quad joins it to the point before.
        if (to.across == kZero) continue;
        const Vec3 toSide = to.across * (_setup.width / 2);
        const Vec3 fromSide = from.across * (_setup.width / 2);
        AppendQuad(list,
                   {from.position - fromSide, from.position + fromSide, to.position + toSide, to.position - toSide}, {},
                   _setup.color.WithAlpha(_setup.color.a * _setup.opacity * Freshness(from)));
    }
}

void TrailRenderer::OnEnable() {
    UnlitRenderer::OnEnable();
    if (_emitting) SetLaying(true);
}

void TrailRenderer::OnDisable() {
    if (_emitting) SetLaying(false);
    UnlitRenderer::OnDisable();
}

void TrailRenderer::Emit() {
    const Vec3 position = Transform().Position() + kUp * kLift;
    Vec3 across = kZero;
    if (!_startsRibbon && !_points.empty()) {
        const Vec3 step = position - _points.back().position;
        const float length = glm::length(step);
        // The last point stays put, so short steps add up: at 0.12 metres a frame, the third frame
        // lays a point.
        if (length < kShortestPiece) return;
        if (length < kLongestPiece) across = Normalized(glm::cross(kUp, step));
    }
    _startsRibbon = false;
    // Faded points are removed only when a new one is laid, so IsEmpty can stay false after the
    // last mark has vanished.
    std::erase_if(_points, [&](const Point& point) { return Freshness(point) == 0; });
    _points.push_back({position, across, Time().Now()});
}

void TrailRenderer::SetLaying(bool laying) {
    Roster<IEmitter>& emitters = Scene().Services().Resolve<RenderWorld>().emitters;
    if (laying) {
        emitters.Add(*this);
    } else {
        emitters.Remove(*this);
    }
    // Makes the next Emit lay a point however short the step, unconnected to the old ribbon.
    _startsRibbon = true;
}

float TrailRenderer::Freshness(const Point& point) const {
    // With 3 seconds and a fade of 0.4, a piece is whole until 1.8 seconds, at 0.5 after 2.4, and
    // gone at 3.
    return Clamp01((1 - static_cast<float>(Time().Now() - point.time) / _setup.seconds) / kFade);
}

}  // namespace Engine
