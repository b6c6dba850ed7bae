/*
 * Builds a race course in the real town's scene and probes it with rays and boxes, to show that
 * the lap can be driven and that the barriers leave no gap. The constructor lays the course along
 * the corners, and the tests then walk the same corners a metre at a time through CentreLine.
 * FindWall looks for barriers from there, while the inherited IsClear and IsOpenToTheSky tell
 * where a car fits and where it could be put down.
 */
#include "town/scenery/race_course.h"

#include "engine/physics/box_collider.h"

#include "town/scenery_fixture.h"

namespace Town {
namespace {

/// An L-shaped circuit, so that it turns both ways.
class RaceCourseTest : public SceneryFixture {
protected:
    RaceCourseTest() {
        // The corners are declared further down but are initialised before this body runs, so they
        // can be used here.
        BuildRaceCourse(scene.Create("Race"), models, corners);
        StepFrames(1);
    }

    /// The centre line, a metre at a time from the start line.
    std::vector<Vec3> CentreLine() const {
        std::vector<Vec3> points;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 next = corners[(i + 1) % corners.size()];
            // Stepping by the sign of the difference moves one metre along a leg. The exact
            // comparison ends the loop only if corners lie whole metres apart. Each corner is
            // added once, as the start of its leg, which makes 512 points here.
            for (Vec3 point = corners[i]; point != next; point += glm::sign(next - point)) points.push_back(point);
        }
        return points;
    }

    std::optional<RaycastHit> FindWall(Vec3 from, Vec3 direction, float reach) {
        // The ray starts a metre above the given point, so the point it hits is a metre up as
        // well.
        return physics.Raycast({from + kUp, direction}, reach, MaskOf(Game::Layers::Default));
    }

    // The first point is the start line, midway along the southern straight, so the course does
    // not turn there. Six corners remain, and (128, 0, 0) is the one that turns right.
    const std::vector<Vec3> corners = {{128, 0, -64}, {192, 0, -64}, {192, 0, 64}, {128, 0, 64},
                                       {128, 0, 0},   {64, 0, 0},    {64, 0, -64}};
};

TEST_F(RaceCourseTest, TheWayIsClearToTheFinishButNotBackwardsFromTheGrid) {
    const std::vector<Vec3> line = CentreLine();
    // Points are a metre apart, so the index is the distance driven. The loop goes ten metres past
    // the finish, which lies shortly before the lap closes.
    for (std::size_t metres = 0; metres < line.size() - kFinishBehindStart + 10; ++metres) {
        EXPECT_TRUE(IsClear(line[metres], 7, 7)) << metres;
    }
    // The first leg runs east, so these rays look west from the start line, one for every metre of
    // the road's width.
    for (float across = -6.5f; across < kCourseHalfWidth; ++across) {
        const auto wall = FindWall(corners[0] + kForward * across, -kRight, kFinishBehindStart);
        ASSERT_TRUE(wall);
        EXPECT_NEAR(wall->distance, kCrossBarrierBehindStart, 0.01f);
        EXPECT_FALSE(IsOpenToTheSky(wall->point - kRight * 4.0f));
    }
}

TEST_F(RaceCourseTest, NoCarCanDriveThroughTheBarriersOrBePutDownBehindThem) {
    const std::vector<Vec3> line = CentreLine();
    const auto isOnCourse = [&](Vec3 point) {
        return std::ranges::any_of(line, [&](Vec3 centre) { return glm::distance(centre, point) < kCourseHalfWidth; });
    };
    for (const Vec3 centre : line) {
        // Starting at 7 keeps all twelve bearings off the axes, so no ray runs straight along a
        // leg or squarely across it.
        for (float bearing = 7; bearing < 360; bearing += 30) {
            const Vec3 direction = AngleAxis(bearing, kUp) * kForward;
            const auto wall = FindWall(centre, direction, 200);
            ASSERT_TRUE(wall);
            ASSERT_EQ(wall->collider->Object().Name(), "Barrier") << centre.x << ", " << centre.z << " at " << bearing;
            const Vec3 beyond = wall->point - kUp + direction * 4.0f;
            // Behind a barrier may lie another leg of the course, which is fine; anything else
            // there must be covered.
            ASSERT_TRUE(isOnCourse(beyond) || !IsOpenToTheSky(beyond)) << beyond.x << ", " << beyond.z;
        }
    }
}

TEST_F(RaceCourseTest, RoundEveryCornerTheBarriersTurnInJointsTooShallowToCatchACar) {
    constexpr float kSharpestJointDegrees = 30;
    constexpr float kJointReach = 0.05f;
    constexpr float kCornerReach = 12;
    struct Face {
        Vec3 from, to;
    };
    std::vector<Face> faces;
    for (const auto& child : scene.Find("Course")->Children()) {
        if (child->Name() != "Barrier") continue;
        // Its first box is the wall, as long as the barrier's face.
        const float length = child->Get<BoxCollider>()->Size().z;
        const Vec3 along = child->Transform().Forward() * (length / 2);
        faces.push_back({child->Transform().Position() - along, child->Transform().Position() + along});
    }
    std::vector<Vec3> joints;
    for (const Face& before : faces) {
        for (const Face& after : faces) {
            // Barriers are matched by position, the end of one against the start of another, so
            // their order among the children does not matter.
            if (glm::distance(before.to, after.from) > kJointReach) continue;
            // Rounding can push the product of two unit vectors just past 1, where acos would give
            // NaN.
            const float turn = glm::degrees(std::acos(std::clamp(
                glm::dot(Normalized(before.to - before.from), Normalized(after.to - after.from)), -1.0f, 1.0f)));
            EXPECT_LE(turn, kSharpestJointDegrees) << before.to.x << ", " << before.to.z;
            joints.push_back(before.to);
        }
    }
    // Both sides of every point where the course turns are jointed, not only the outside.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Adding the size before taking one away keeps the unsigned index from wrapping below
        // zero: corner 0 gets corner 6.
        const Vec3 before = corners[(i + corners.size() - 1) % corners.size()],
                   after = corners[(i + 1) % corners.size()];
        // Points to the outside of the bend. Going east and then north gives (1, 0, -1), of length
        // 1.41; going straight on gives zero, which is skipped before it would be normalized.
        const Vec3 turn = Normalized(corners[i] - before) - Normalized(after - corners[i]);
        if (glm::length(turn) < 0.5f) continue;
        const Vec3 across = Normalized(turn);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 edge = corners[i] + across * (side * kCourseHalfWidth);
            EXPECT_TRUE(
                std::ranges::any_of(joints, [&](Vec3 joint) { return glm::distance(joint, edge) < kCornerReach; }))
                << corners[i].x << ", " << corners[i].z << " on side " << side;
        }
    }
}

}  // namespace
}  // namespace Town
