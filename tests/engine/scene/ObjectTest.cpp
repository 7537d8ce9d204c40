/*
 * Compares an object's world matrix and its component lookups with answers known to be right. The
 * matrix test changes a small forest at random and, between changes, checks WorldMatrix and the
 * depth against Expected and ExpectedZ, which walk up the parents afresh at each call. The lookup
 * test asks for components by their own type, by a base and by a class unrelated to Component, and
 * asks twice so that a remembered answer is checked too.
 */
#include "WorldFixture.h"

#include <glm/trigonometric.hpp>

#include <array>
#include <random>
#include <vector>

namespace enginetest {
namespace {

using engine::Affine;
using engine::Object;

// The world matrix worked out from scratch, the slow way.
Affine Expected(const Object& object) {
    const float radians = glm::radians(object.localRotation());
    const glm::vec2 scale = object.localScale();
    // The first two pairs are the object's x and y axes after turning and scaling, the third its
    // position. At 90 degrees and scale (2, 1) the axes are (0, 2) and (-1, 0).
    const Affine local{{std::cos(radians) * scale.x, std::sin(radians) * scale.x},
                       {-std::sin(radians) * scale.y, std::cos(radians) * scale.y},
                       {object.localPosition().x, object.localPosition().y}};
    // The parent's matrix stands on the left so that the local one is applied first. The recursion
    // ends at an object without a parent.
    return object.parent() ? Expected(*object.parent()) * local : local;
}

// Depth is no part of the matrix: it adds up along the parents, untouched by their turns and
// scales.
float ExpectedZ(const Object& object) {
    return object.localPosition().z + (object.parent() ? ExpectedZ(*object.parent()) : 0);
}

TEST_F(WorldTest, WorldMatricesFollowEveryChangeAboveThemHoweverTheyAreAskedFor) {
    // A zombie-like tree: two bodies, each with parts two and three levels down. Random moves,
    // turns, scalings and changes of parent, with questions between them at random depths; every
    // answer must match the matrix worked out from scratch.
    std::vector<Object*> objects;
    for (int body = 0; body < 2; ++body) {
        Object& root = scene().CreateObject("body");
        Object& torso = scene().CreateObject("torso", &root);
        Object& head = scene().CreateObject("head", &torso);
        Object& eye = scene().CreateObject("eye", &head);
        Object& arm = scene().CreateObject("arm", &torso);
        // Both bodies share one list, so a change of parent can also move a part from one body to
        // the other.
        objects.insert(objects.end(), {&root, &torso, &head, &eye, &arm});
    }
    // The fixed seed repeats the same changes in each run of a build, so the step printed by a
    // failure can be reached again.
    std::mt19937 random(11);
    const auto pick = [&] { return objects[random() % objects.size()]; };
    const auto number = [&] {
        // Gives -10.0 to 9.9 in tenths. The cast to int comes before the subtraction because the
        // generator's values are unsigned and would wrap below zero.
        return static_cast<float>(static_cast<int>(random() % 200) - 100) / 10;
    };
    for (int step = 0; step < 2000; ++step) {
        Object& target = *pick();
        switch (random() % 6) {
            case 0:
                target.SetLocalPosition({number(), number(), number()});
                break;
            case 1:
                target.SetLocalRotation(number() * 18);
                break;
            case 2:
                // The x scale runs from 0.5 to 4.48 and so is never zero. A zero would leave a
                // matrix without an inverse, which placing an object by its world position needs.
                target.SetLocalScale({number() / 5 + 2.5f, 1});
                break;
            case 3:
                target.SetPosition({number(), number(), 0});
                break;
            case 4:
                // One time in four the object becomes a root; otherwise the pick may be the object
                // itself or one of its own descendants. SetParent must leave no loop behind, or
                // Expected would never return.
                target.SetParent(random() % 4 ? pick() : nullptr, random() % 2);
                break;
            default:
                break;  // only questions
        }
        for (int ask = 0; ask < 3; ++ask) {
            const Object& asked = *pick();
            const Affine expected = Expected(asked);
            const Affine& got = asked.WorldMatrix();
            // The tolerance grows with the value, 0.01 near zero and about 1 near 100, since float
            // errors grow along a chain of scaled parents.
            ASSERT_NEAR(got.t.x, expected.t.x, 1e-2f * (1 + std::fabs(expected.t.x))) << step;
            ASSERT_NEAR(got.t.y, expected.t.y, 1e-2f * (1 + std::fabs(expected.t.y))) << step;
            ASSERT_NEAR(got.x.x, expected.x.x, 1e-2f * (1 + std::fabs(expected.x.x))) << step;
            ASSERT_NEAR(got.y.x, expected.y.x, 1e-2f * (1 + std::fabs(expected.y.x))) << step;
            ASSERT_NEAR(asked.position().z, ExpectedZ(asked), 1e-3f) << step;
        }
    }
}

struct Weapon : engine::Component {};
struct Crossbow final : Weapon {};
struct Armour final : engine::Component {};
// Not a component. Inside Chest it lies at another address than the Component part, so a lookup by
// this type has to adjust the pointer it returns.
struct Loot {
    virtual ~Loot() = default;
};
struct Chest final : engine::Component, Loot {};

TEST_F(WorldTest, ComponentsAreFoundByTheirKindAsOftenAsTheyAreAskedFor) {
    Object& guard = scene().CreateObject("guard");
    Armour& armour = guard.AddComponent<Armour>();
    Crossbow& crossbow = guard.AddComponent<Crossbow>();
    Object& cart = scene().CreateObject("cart", &guard);
    Chest& chest = cart.AddComponent<Chest>();
    Object& bare = scene().CreateObject("bare");
    bare.AddComponent<Armour>();
    // Asked twice: first worked out, then remembered; both must agree.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(guard.GetComponent<Weapon>(), &crossbow);  // a base class
        EXPECT_EQ(guard.GetComponent<Crossbow>(), &crossbow);
        EXPECT_EQ(guard.GetComponent<Armour>(), &armour);
        EXPECT_EQ(guard.GetComponent<Chest>(), nullptr);
        EXPECT_EQ(cart.GetComponent<Loot>(), static_cast<Loot*>(&chest));  // beside Component
        EXPECT_EQ(guard.GetComponent<Loot>(), nullptr);
        // This object has an Armour as the guard does, but no weapon, so an answer remembered for
        // the guard must not be given here.
        EXPECT_EQ(bare.GetComponent<Weapon>(), nullptr);
        EXPECT_EQ(guard.GetComponentInChildren<Loot>(), static_cast<Loot*>(&chest));
        std::vector<engine::Component*> all;
        guard.GetComponentsInChildren(all);
        // The guard's own two components and the cart's chest: the search takes in the object it
        // starts from.
        EXPECT_EQ(all.size(), 3u);
    }
}

}  // namespace
}  // namespace enginetest
