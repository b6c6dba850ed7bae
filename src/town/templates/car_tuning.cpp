/*
 * Reads how a car drives from a shared base and a named set of overrides, and derives the
 * computer's handling from the player's. Fields decides for each key which of the two sources
 * counts, and the readers below go through it, so they need not know where a value came from.
 * Steering for the computer is kept in proportion to the top speed, both on reading and when a
 * tuning is later given another pace.
 */
#include "town/templates/car_tuning.h"

#include "game/data/layers.h"
#include "town/reading.h"

namespace Town {
namespace {

using namespace Quenra;

// The position of a name is cast straight to the enum, so the order here must match the
// enumerators; the same holds for the list below.
constexpr std::string_view kMovementModes[] = {"velocity", "angularVelocity"};
constexpr std::string_view kGroundChecks[] = {"ray", "sphere"};

/// A tuning's own fields over those of the base.
class Fields {
public:
    Fields(DataNode base, DataNode own) : _base(std::move(base)), _own(std::move(own)) {
        for (const auto& [key, value] : _own.Fields()) {
            // The base has to name every key that a tuning may set, so a misspelt override is
            // refused instead of being ignored.
            if (!_base.Find(key)) value.Fail("overrides nothing in \"base\"");
        }
    }

    // An override replaces the whole value: a curve or pair given by the tuning is not merged with
    // that of the base.
    DataNode operator[](std::string_view key) const { return _own.Find(key) ? _own[key] : _base[key]; }

    float Positive(std::string_view key) const { return ReadPositive((*this)[key]); }

private:
    DataNode _base, _own;
};

VehicleHandling ReadHandling(const Fields& fields) {
    return {.movementMode = static_cast<MovementMode>(fields["movementMode"].AsChoice(kMovementModes)),
            .GroundCheck = static_cast<groundCheck>(fields["groundCheck"].AsChoice(kGroundChecks)),
            .drivableSurface = MaskOf(Game::Layers::Driveable),
            .MaxSpeed = fields.Positive("topSpeed"),
            .accelaration = fields.Positive("acceleration"),
            .turn = fields.Positive("turn"),
            .frictionCurve = fields["frictionCurve"].AsCurve(),
            .turnCurve = fields["turnCurve"].AsCurve(),
            .BodyTilt = fields.Positive("bodyTilt"),
            .minPitch = fields["enginePitch"].AsVec2().x,
            .MaxPitch = fields["enginePitch"].AsVec2().y,
            .skidWidth = fields.Positive("skidWidth")};
}

PlayerHandling ReadPlayerHandling(const Fields& fields) {
    return {.gravity = fields["gravity"].AsFloat(),
            .downforce = fields["downforce"].AsFloat(),
            .AirControl = fields["airControl"].AsBool(),
            .kartLike = fields["kartLike"].AsBool(),
            .driftMultiplier = fields.Positive("driftMultiplier")};
}

VehicleHandling ReadAiHandling(const Fields& fields) {
    // Starts from the player's handling and replaces four values, so top speed, tilt, engine pitch
    // and the rest stay the same for both.
    VehicleHandling handling = ReadHandling(fields);
    handling.accelaration = fields.Positive("aiAcceleration");
    // Steering that grows with the top speed gives every car the same line through a bend.
    handling.turn = fields.Positive("aiTurnPerTopSpeed") * handling.MaxSpeed;
    handling.frictionCurve = fields["aiFrictionCurve"].AsCurve();
    handling.turnCurve = fields["aiTurnCurve"].AsCurve();
    return handling;
}

}  // namespace

CarTuning CarTuning::Read(const DataNode& vehicles, std::string_view name) {
    const Fields fields(vehicles["base"], vehicles["tunings"][name]);
    return {.handling = ReadHandling(fields),
            .playerHandling = ReadPlayerHandling(fields),
            .aiHandling = ReadAiHandling(fields),
            .aiLookAhead = fields.Positive("aiLookAhead"),
            .aiLookAheadSeconds = fields["aiLookAheadSeconds"].AsFloat()};
}

CarTuning CarTuning::WithTopSpeed(float metresPerSecond) const {
    CarTuning tuning = *this;
    // Keeps the ratio set in ReadAiHandling: a turn of 5 at a top speed of 25 becomes 4 at 20. The
    // player's turn is left as it is, though his top speed changes too. The divisor is above 0 for
    // a tuning that came from Read.
    tuning.aiHandling.turn *= metresPerSecond / aiHandling.MaxSpeed;
    tuning.handling.MaxSpeed = tuning.aiHandling.MaxSpeed = metresPerSecond;
    return tuning;
}

}  // namespace Town
