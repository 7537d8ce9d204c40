#include "engine/physics/Collider2D.h"

#include "../scene/WorldFixture.h"

namespace enginetest {
namespace {

// A collider follows its object, turned as the object is turned (in degrees).
TEST_F(WorldTest, AColliderTurnsAndMovesWithItsObject) {
    engine::Object& bar = scene().CreateObject("bar");
    bar.AddComponent<engine::Collider2D>().SetBox({4, 1});
    bar.SetLocalRotation(90);
    const auto& collider = *bar.GetComponent<engine::Collider2D>();
    EXPECT_TRUE(collider.OverlapPoint({0, 1.5f}));
    EXPECT_FALSE(collider.OverlapPoint({1.5f, 0}));

    bar.SetLocalPosition({10, 0, 0});
    engine::Collider2D* found[8];
    EXPECT_EQ(engine::Collider2D::OverlapPoint({10, 1.5f}, ~0u, found), 1);
    EXPECT_EQ(found[0], &collider);
    EXPECT_EQ(engine::Collider2D::OverlapPoint({0, 1.5f}, ~0u, found), 0);
}

}  // namespace
}  // namespace enginetest
