#include "town/scenery/race_course.h"

#include <array>

#include "engine/core/error.h"
#include "town/models/model_objects.h"
#include "town/scenery/plan.h"

namespace Town {
namespace {

constexpr float kWallThickness = 1.4f;
/// Farther than a stuck car is ever moved.
constexpr float kLidWidth = 8;
/// How much of each side a corner's barrier takes up: a lot on the outside, so that a car which runs wide slides round,
/// and some on the inside, so that one which cuts the corner glances off it.
constexpr float kOuterBend = 6, kInnerBend = 5;
/// A corner's barrier curves round in this many straight pieces, whose joints are too shallow to catch a car.
constexpr int kBendPieces = 4;
constexpr float kArrowsBeforeCorner[] = {30, 22, 14};
constexpr float kBoardsBehindBarrier = 1.1f;
constexpr float kWordBeforeFinish = 7;

Vec3 RightOf(Vec3 heading) {
    return glm::cross(kUp, heading);
}

/// The ground on one `side` of a stretch of the z axis that is centred on the origin.
Bounds Strip(float side, float width, float length) {
    const Vec3 centre = kRight * (side * width / 2), reach{width / 2, 0, length / 2};
    return {centre - reach, centre + reach};
}

struct Corner {
    Vec3 at, headingIn, headingOut;

    /// 1 for a right turn, -1 for a left one.
    float Hand() const { return glm::sign(glm::dot(RightOf(headingIn), headingOut)); }
};

/// The points of a circuit where it really turns.
std::vector<Corner> FindCorners(std::span<const Vec3> points) {
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 before = points[(i + points.size() - 1) % points.size()];
        const Vec3 after = points[(i + 1) % points.size()];
        const Corner corner{points[i], Normalized(points[i] - before), Normalized(after - points[i])};
        if (corner.Hand() != 0) corners.push_back(corner);
    }
    if (corners.size() < 4) throw FatalError("races.json: every course must have at least four corners");
    return corners;
}

class CourseBuilder {
public:
    CourseBuilder(GameObject& course, ModelLibrary& models) : _course(course), _models(models) {}

    /// `side` is 1 for the right and -1 for the left.
    void LineSide(std::span<const Corner> corners, float side) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto bend = Bend(corners[i], side);
            for (int piece = 1; piece <= kBendPieces; ++piece) {
                AddBarrier(bend[piece - 1], bend[piece], side, "race_tyres", "race_tyres_yellow");
            }
            const Vec3 next = Bend(corners[(i + 1) % corners.size()], side).front();
            AddBarrier(bend.back(), next, side, "race_barrier", "race_barrier_white");
        }
    }

    void MarkCorner(const Corner& corner) {
        for (const float distance : kArrowsBeforeCorner) {
            Place("race_arrow", corner.at - corner.headingIn * distance, corner.headingIn);
        }
        // The board's arrows point along its x axis, so a left turn takes its mirror image.
        const Vec3 board = corner.at + corner.headingIn * (kCourseHalfWidth + kBoardsBehindBarrier);
        Place("race_corner_board", board, corner.headingIn, {corner.Hand(), 1, 1});
        Place("race_turn_arrow", corner.at, corner.headingIn, {corner.Hand(), 1, 1});
    }

    void MarkStartAndFinish(Vec3 start, Vec3 heading) {
        const Vec3 finish = start - heading * kFinishBehindStart;
        Place("race_grid", start, heading);
        Place("race_gantry_start", start, heading);
        Place("race_gantry_finish", finish, heading);
        // Words face the camera, whichever way the race runs.
        Place("race_sign_start", start, kForward);
        Place("race_sign_finish", finish, kForward);
        Place("race_finish_word", finish - heading * kWordBeforeFinish, kForward);

        const Vec3 closure = start - heading * kCrossBarrierBehindStart;
        const Vec3 across = RightOf(heading) * kCourseHalfWidth;
        AddBarrier(closure - across, closure + across, 1, "race_tyres", "race_tyres_yellow");
    }

    void Finish() { _plan.BuildOn(_course); }

private:
    /// A curve from the straight before the corner to the one after it, along both where it meets them.
    static std::array<Vec3, kBendPieces + 1> Bend(const Corner& corner, float side) {
        const Vec3 tip = corner.at + (RightOf(corner.headingIn) + RightOf(corner.headingOut)) * side * kCourseHalfWidth;
        const float reach = side == corner.Hand() ? kInnerBend : kOuterBend;
        const Vec3 start = tip - corner.headingIn * reach, end = tip + corner.headingOut * reach;
        std::array<Vec3, kBendPieces + 1> points;
        for (int i = 0; i <= kBendPieces; ++i) {
            const float t = static_cast<float>(i) / kBendPieces;
            points[i] = (1 - t) * (1 - t) * start + 2 * (1 - t) * t * tip + t * t * end;
        }
        return points;
    }

    void Place(std::string_view model, Vec3 at, Vec3 heading, Vec3 scale = kOne) {
        _plan.props.push_back({&_models.Model(model), Compose(at, LookRotation(heading), scale)});
    }

    /// Its face runs from `from` to `to`, and its body and its lid lie to that `side`.
    void AddBarrier(Vec3 from, Vec3 to, float side, std::string_view panel, std::string_view otherPanel) {
        const Vec3 heading = Normalized(to - from);
        const Model* panels[] = {&_models.Model(panel), &_models.Model(otherPanel)};
        const Vec3 toMiddle = RightOf(heading) * side * panels[0]->mesh->bounds.max.z;
        _plan.PlaceLine(panels, from + toMiddle, to + toMiddle);

        const float length = glm::distance(from, to);
        GameObject& wall = _course.AddChild("Barrier", (from + to) / 2.0f);
        wall.Transform().SetLocalRotation(LookRotation(heading));
        AddSolid(wall, WallOn(Strip(side, kWallThickness, length)));
        // Lids run on past the ends, to cover the wedges behind the outsides of corners.
        AddSolid(wall, LidOver(Strip(side, kLidWidth, length + kLidWidth)));
    }

    GameObject& _course;
    ModelLibrary& _models;
    Plan _plan;
};

}  // namespace

void BuildRaceCourse(GameObject& parent, ModelLibrary& models, std::span<const Vec3> corners) {
    const std::vector<Corner> turns = FindCorners(corners);
    CourseBuilder builder(parent.AddChild("Course"), models);
    for (const float side : {-1.0f, 1.0f}) builder.LineSide(turns, side);
    for (const Corner& turn : turns) builder.MarkCorner(turn);
    builder.MarkStartAndFinish(corners[0], Normalized(corners[1] - corners[0]));
    builder.Finish();
}

}  // namespace Town
