/*
 * Checks point, closest-point, ray and bounds queries on colliders of several shapes and
 * transforms. A table holds one collider per row with its answers in world space, and a
 * parameterized test adds that collider to a new PhysicsWorld and compares. Segments and
 * degenerate rays are tested apart, as a segment has no inside point to put in the table.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

// The quarter turn is built from a float value of pi, so its results cannot be expected to match
// round numbers exactly.
constexpr float kTolerance = 1e-4f;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// An L whose notch at the upper right is outside, which a convex treatment would get wrong.
const PolygonShape kEll{{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}};

// One collider and its expected answers. rayDirection need not have length 1, while hitDistance is
// measured in world units.
struct ShapeCase {
    const char* name;
    ColliderDef def;
    glm::vec2 inside;
    glm::vec2 outside;
    glm::vec2 closestFrom;
    glm::vec2 closest;
    glm::vec2 rayOrigin;
    glm::vec2 rayDirection;
    glm::vec2 hitPoint;
    glm::vec2 hitNormal;
    float hitDistance;
    Aabb bounds;
};

// Each definition gives shape, offset and transform, and the scale acts on the offset too. In the
// scaled box, offset {1, 0} times {2, 3} puts the centre at {2, 0} and makes the half size {1,
// 1.5}, hence bounds from {1, -1.5} to {3, 1.5}. In the mirrored circle the centre goes to {-2, 0}
// and the radius becomes 2, the larger scale without its sign.
const ShapeCase kShapeCases[] = {
    {"box turned a quarter",
     {BoxShape{{2, 1}}, {}, {{5, 0}, std::numbers::pi_v<float> / 2}},
     {5, 0.9f},
     {5.7f, 0},
     {7, 0},
     {5.5f, 0},
     {5, 5},
     {0, -1},
     {5, 1},
     {0, 1},
     4,
     {{4.5f, -1}, {5.5f, 1}}},
    {"box scaled and offset",
     {BoxShape{{1, 1}}, {1, 0}, {{0, 0}, 0, {2, 3}}},
     {2.9f, 1.4f},
     {3.1f, 0},
     {2, -4},
     {2, -1.5f},
     {-3, 0},
     {2, 0},
     {1, 0},
     {-1, 0},
     4,
     {{1, -1.5f}, {3, 1.5f}}},
    {"circle mirrored",
     {CircleShape{1}, {1, 0}, {{0, 0}, 0, {-2, 1}}},
     {-3.9f, 0},
     {-2, 2.1f},
     {-2, 5},
     {-2, 2},
     {-10, 0},
     {1, 0},
     {-4, 0},
     {-1, 0},
     6,
     {{-4, -2}, {0, 2}}},
    {"concave outline",
     {kEll, {}, {{10, 10}}},
     {10.5f, 11.5f},
     {11.5f, 11.5f},
     {11.6f, 11.5f},
     {11.6f, 11},
     {11.5f, 13},
     {0, -1},
     {11.5f, 11},
     {0, 1},
     2,
     {{10, 10}, {12, 12}}},
};

class ColliderShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapes, AnswerTheFourQueries) {
    const ShapeCase& c = GetParam();
    PhysicsWorld world;
    const Collider& collider = *world.Get(world.Add(c.def));

    EXPECT_TRUE(collider.OverlapPoint(c.inside));
    EXPECT_FALSE(collider.OverlapPoint(c.outside));
    ExpectNear(collider.ClosestPoint(c.closestFrom), c.closest, "closest point");
    ExpectNear(collider.ClosestPoint(c.inside), c.inside, "closest point of an inner point");

    // Tripling the direction must not change the distance, which is a length and not a multiple of
    // the direction.
    const RayHit hit = collider.Raycast(c.rayOrigin, c.rayDirection * 3.0f, 100);
    ASSERT_TRUE(hit.hit);
    ExpectNear(hit.point, c.hitPoint, "hit point");
    ExpectNear(hit.normal, c.hitNormal, "hit normal");
    EXPECT_NEAR(hit.distance, c.hitDistance, kTolerance);
    EXPECT_FALSE(collider.Raycast(c.rayOrigin, c.rayDirection, c.hitDistance - 0.01f).hit)
        << "a ray that stops short";
    EXPECT_FALSE(collider.Raycast(c.rayOrigin, -c.rayDirection, 100).hit) << "a ray away";

    // A start inside the shape counts as an immediate hit, so a hit alone does not mean that the
    // ray crossed the outline.
    const RayHit fromInside = collider.Raycast(c.inside, c.rayDirection, 100);
    EXPECT_TRUE(fromInside.hit);
    EXPECT_EQ(fromInside.distance, 0.0f);

    ExpectNear(collider.Bounds().min, c.bounds.min, "bounds min");
    ExpectNear(collider.Bounds().max, c.bounds.max, "bounds max");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderShapes, testing::ValuesIn(kShapeCases),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores here, so "box
                             // turned a quarter" becomes box_turned_a_quarter.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(Collider, SegmentHasNoInsideAndDegenerateRaysMiss) {
    PhysicsWorld world;
    // Two points enclose nothing, so even a point 0.001 away is outside, yet a ray across the
    // segment still hits it.
    const Collider& segment = *world.Get(world.Add({PolygonShape{{{0, 0}, {4, 0}}}}));
    EXPECT_FALSE(segment.OverlapPoint({2, 0.001f}));
    ExpectNear(segment.ClosestPoint({2, 3}), {2, 0}, "closest on a segment");
    EXPECT_TRUE(segment.Raycast({2, 1}, {0, -1}, 5).hit);

    const Collider& box = *world.Get(world.Add({BoxShape{{2, 2}}}));
    EXPECT_FALSE(box.Raycast({5, 0}, {0, 0}, 10).hit);
    EXPECT_FALSE(box.Raycast({5, 0}, {-1, 0}, -1).hit);
    // Running along a face, just outside it.
    EXPECT_FALSE(box.Raycast({-5, 1.001f}, {1, 0}, 10).hit);
}

}  // namespace
}  // namespace engine
