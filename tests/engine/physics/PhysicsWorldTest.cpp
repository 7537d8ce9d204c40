/*
 * Adds colliders to a PhysicsWorld and checks what its overlap queries and handles give back. Add
 * returns a handle, which Get, SetPose and Remove take, while OverlapPoint fills the caller's
 * array with pointers in slot order and returns how many it wrote. The last test compares the
 * point and circle queries with a plain loop over all handles, on a scattered scene.
 */
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// A small fixed generator, so that the scattered colliders are the same on every run.
struct Lcg {
    std::uint32_t state = 12345;
    float Next(float low, float high) {
        state = state * 1664525u + 1013904223u;
        // The shift drops the low 8 bits of the state and leaves 24, which a float holds exactly;
        // divided by 2^24 they give a fraction from 0 to just below 1.
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

TEST(PhysicsWorld, PointQueryFiltersByLayerAndEnabledAndKeepsSlotOrder) {
    PhysicsWorld world;
    int owners[4] = {};
    const ColliderHandle a = world.Add({BoxShape{{2, 2}}, {}, {}, 0, true, &owners[0]});
    const ColliderHandle b = world.Add({CircleShape{1}, {}, {}, 3, true, &owners[1]});
    // This one covers the probed point and is in b's layer, so only its false flag keeps it out;
    // the next is kept out by its place at (5, 5) alone.
    world.Add({BoxShape{{2, 2}}, {}, {}, 3, false, &owners[2]});
    world.Add({BoxShape{{2, 2}}, {}, {{5, 5}}, 3, true, &owners[3]});

    std::array<Collider*, 8> results{};
    ASSERT_EQ(world.OverlapPoint({0.1f, 0.1f}, kAllPhysicsLayers, results), 2);
    EXPECT_EQ(results[0]->Owner(), &owners[0]);
    EXPECT_EQ(results[1]->Owner(), &owners[1]);
    ASSERT_EQ(world.OverlapPoint({0.1f, 0.1f}, PhysicsLayerBit(3), results), 1);
    EXPECT_EQ(results[0]->Handle(), b);

    // A removed collider's slot is taken by the next one, which then comes first.
    world.Remove(a);
    const ColliderHandle c = world.Add({CircleShape{1}, {}, {}, 0, true, &owners[0]});
    EXPECT_EQ(c.index, a.index);
    ASSERT_EQ(world.OverlapPoint({0.1f, 0.1f}, kAllPhysicsLayers, results), 2);
    EXPECT_EQ(results[0]->Handle(), c);
}

TEST(PhysicsWorld, PointQueryWritesNoMoreThanTheArrayHolds) {
    PhysicsWorld world;
    for (int i = 0; i < 12; ++i) world.Add({CircleShape{1.0f + i * 0.1f}});
    std::array<Collider*, 8> results{};
    // All twelve circles cover the origin, but the count is of pointers written, and these come
    // from the first eight slots, 0 to 7.
    EXPECT_EQ(world.OverlapPoint({0, 0}, kAllPhysicsLayers, results), 8);
    EXPECT_EQ(results[7]->Handle().index, 7u);
}

TEST(PhysicsWorld, HandlesOfRemovedCollidersStayAbsent) {
    PhysicsWorld world;
    const ColliderHandle first = world.Add({});
    world.Remove(first);
    world.Remove(first);  // twice does no harm
    const ColliderHandle second = world.Add({});
    // The second collider may sit in the first one's slot, so a handle must be told apart by more
    // than its index.
    EXPECT_EQ(world.Get(first), nullptr);
    EXPECT_NE(world.Get(second), nullptr);
    EXPECT_EQ(world.Get(ColliderHandle{}), nullptr);
    EXPECT_EQ(world.Get(ColliderHandle{99, 1}), nullptr);
    EXPECT_EQ(world.Count(), 1);
    world.SetPose(first, {{3, 3}});  // ignored
    EXPECT_EQ(world.Get(second)->Pose().position, glm::vec2(0, 0));
}

// Owners often remove or add colliders while they go through what a query found.
TEST(PhysicsWorld, CollidersMayComeAndGoWhileResultsAreWalked) {
    PhysicsWorld world;
    for (int i = 0; i < 6; ++i) world.Add({CircleShape{1}});
    std::array<Collider*, 8> results{};
    const int count = world.OverlapPoint({0, 0}, kAllPhysicsLayers, results);
    ASSERT_EQ(count, 6);
    for (int i = 0; i < count; ++i) {
        const ColliderHandle handle = results[i]->Handle();
        world.Remove(handle);
        // The first new box takes the slot just freed and the rest make the world grow, yet the
        // pointers still waiting in results are read on later turns and must stay valid.
        for (int j = 0; j < 100; ++j) world.Add({BoxShape{}, {}, {{50, 50}}});
        EXPECT_EQ(world.Get(handle), nullptr);
    }
    EXPECT_EQ(world.OverlapPoint({0, 0}, kAllPhysicsLayers, results), 0);
    EXPECT_EQ(world.OverlapPoint({50, 50}, kAllPhysicsLayers, results), 8);
}

// Scattered colliders of every kind and size, moved about and some removed: the broad phase must
// answer exactly as testing every collider would.
TEST(PhysicsWorld, BroadPhaseAgreesWithTestingEveryCollider) {
    PhysicsWorld world(1.5f);
    Lcg random;
    std::vector<ColliderHandle> handles;
    for (int i = 0; i < 700; ++i) {
        const float size = i % 50 == 0 ? 40.0f : random.Next(0.2f, 3.0f);  // a few huge ones
        ColliderShape shape = BoxShape{{size, random.Next(0.2f, 2.0f)}};
        // The huge ones at 0, 50 and 100 are a box, a polygon and a circle, so each kind gets
        // some.
        if (i % 3 == 1) shape = CircleShape{size * 0.5f};
        if (i % 3 == 2) shape = PolygonShape{{{0, 0}, {size, 0}, {0, size}}};
        const Pose2D pose{{random.Next(-40, 40), random.Next(-40, 40)}, random.Next(0, 6)};
        handles.push_back(world.Add({shape, {}, pose, i % 4, true}));
    }
    for (std::size_t i = 0; i < handles.size(); i += 3)
        world.SetPose(handles[i], {{random.Next(-40, 40), random.Next(-40, 40)}});
    for (std::size_t i = 1; i < handles.size(); i += 7) world.Remove(handles[i]);

    std::array<Collider*, 64> results{};
    for (int probe = 0; probe < 400; ++probe) {
        const glm::vec2 point{random.Next(-45, 45), random.Next(-45, 45)};
        const std::uint32_t mask = PhysicsLayerBit(probe % 4) | PhysicsLayerBit(2);
        // All handles were added to an empty world before the first removal, so walking them in
        // order yields the slot order that the query must match.
        std::vector<std::uint32_t> expected;
        bool nearAny = false;
        for (const ColliderHandle handle : handles) {
            const Collider* collider = world.Get(handle);
            if (collider == nullptr || (PhysicsLayerBit(collider->Layer()) & mask) == 0) continue;
            if (collider->OverlapPoint(point)) expected.push_back(handle.index);
            nearAny = nearAny || collider->OverlapCircle(point, 0.3f);
        }
        const int count = world.OverlapPoint(point, mask, results);
        ASSERT_EQ(count, static_cast<int>(expected.size())) << "probe " << probe;
        for (int i = 0; i < count; ++i) EXPECT_EQ(results[i]->Handle().index, expected[i]);
        EXPECT_EQ(world.AnyOverlapCircle(point, 0.3f, mask), nearAny) << "probe " << probe;
    }
}

}  // namespace
}  // namespace engine
