#include "town/scenery/race_course.h"

#include "town/scenery_fixture.h"

namespace Town {
namespace {

/// An L-shaped circuit, so that it turns both ways.
class RaceCourseTest : public SceneryFixture {
protected:
    RaceCourseTest() {
        BuildRaceCourse(scene.Create("Race"), models, corners);
        StepFrames(1);
    }

    /// The centre line, a metre at a time from the start line.
    std::vector<Vec3> CentreLine() const {
        std::vector<Vec3> points;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 next = corners[(i + 1) % corners.size()];
            for (Vec3 point = corners[i]; point != next; point += glm::sign(next - point)) points.push_back(point);
        }
        return points;
    }

    std::optional<RaycastHit> FindWall(Vec3 from, Vec3 direction, float reach) {
        return physics.Raycast({from + kUp, direction}, reach, MaskOf(Game::Layers::Default));
    }

    const std::vector<Vec3> corners = {{128, 0, -64}, {192, 0, -64}, {192, 0, 64}, {128, 0, 64},
                                       {128, 0, 0},   {64, 0, 0},    {64, 0, -64}};
};

TEST_F(RaceCourseTest, TheWayIsClearToTheFinishButNotBackwardsFromTheGrid) {
    const std::vector<Vec3> line = CentreLine();
    for (std::size_t metres = 0; metres < line.size() - kFinishBehindStart + 10; ++metres) {
        EXPECT_TRUE(IsClear(line[metres], 7, 7)) << metres;
    }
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
        for (float bearing = 7; bearing < 360; bearing += 30) {
            const Vec3 direction = AngleAxis(bearing, kUp) * kForward;
            const auto wall = FindWall(centre, direction, 200);
            ASSERT_TRUE(wall);
            ASSERT_EQ(wall->collider->Object().Name(), "Barrier") << centre.x << ", " << centre.z << " at " << bearing;
            const Vec3 beyond = wall->point - kUp + direction * 4.0f;
            ASSERT_TRUE(isOnCourse(beyond) || !IsOpenToTheSky(beyond)) << beyond.x << ", " << beyond.z;
        }
    }
}

}  // namespace
}  // namespace Town
