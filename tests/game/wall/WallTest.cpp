/*
 * Exercises the wall's health, level display, geometry and additions in a booted game. A test
 * calls Start first, then sets save data, wave flags or wall fields directly, calls a wall or
 * expansion method and checks the fields and active objects that result. Start alone leaves the
 * wall down, so tests that need its colliders call RaiseWall as well. Results that come from a
 * timed routine need Run or Step before the check.
 */
#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"
#include "game/config/Upgrade.h"
#include "game/wall/BaseFixture.h"

#include <algorithm>

namespace basetest {
namespace {

class WallTest : public BaseTest {
protected:
    // Changes the saved upgrade entry only; the wall's health and shown level follow when
    // UpdateWallLevel is called. A failed ASSERT_NE leaves this helper but not the test that
    // called it.
    void SetWallLevel(int level) {
        game::UpgradeData* entry = game::UpgradeHelper::FindEntry(Save().upgradeData, "wall_hp");
        ASSERT_NE(entry, nullptr);
        entry->level = level;
    }
    // Takes the expected maximum from the upgrade data, so the checks hold whatever numbers are
    // configured. The "wall_hp" entry must exist, as the result of Find is used directly.
    float HealthAt(int level) {
        return Data().gm()->upgradesData.Find(std::string("wall_hp"))->CalculateUpgrade(level);
    }
    // Hands the wall two new text objects and returns the health line; the level text is reached
    // through wallCurLevel. It needs an active scene, so call it after Start.
    engine::Text& AttachText(game::WallManager& wall) {
        engine::Scene& scene = *engine::World::Get().activeScene();
        wall.wallText = &scene.CreateObject("WallText").AddComponent<engine::Text>();
        wall.wallCurLevel = &scene.CreateObject("WallLevel").AddComponent<engine::Text>();
        return *wall.wallText;
    }
};

TEST_F(WallTest, ShownLevelAndFirstAdditionsFollowTheUpgradeLevel) {
    Start();
    AttachText(Wall());
    struct Case {
        int level;
        const char* shown;
        std::size_t additions;
    };
    // Levels 4, 7 and 12 show as 1, 2 and 3 and unlock 0, 1 and 2 additions, one fewer than the
    // number shown.
    for (const Case c : {Case{4, "1", 0}, Case{7, "2", 1}, Case{12, "3", 2}}) {
        SCOPED_TRACE(c.level);
        // Additions are filled in only while none are saved. Without the clear, the one unlocked
        // at level 7 would stay and level 12 would not reach two.
        Save().wallAdditions.clear();
        SetWallLevel(c.level);
        Wall().UpdateWallLevel(false);
        EXPECT_EQ(Wall().wallCurLevel->text(), c.shown);
        EXPECT_FLOAT_EQ(Wall().maxWallHealth, HealthAt(c.level));
        EXPECT_FLOAT_EQ(Wall().wallHealth, Wall().maxWallHealth);
        EXPECT_EQ(Save().wallAdditions.size(), c.additions);
        // What was unlocked shows at once.
        for (const int index : Save().wallAdditions)
            EXPECT_TRUE(additions.at(static_cast<std::size_t>(index))->activeSelf());
    }
    // Saved additions are never topped up again.
    SetWallLevel(20);
    Wall().UpdateWallLevel(false);
    EXPECT_EQ(Save().wallAdditions.size(), 2u);
}

// Doubling wallModifier doubles the maximum while the filled share stays the same: half of full
// becomes half of 2 × full, which is full.
TEST_F(WallTest, DoubleRepairKeepsTheShareOfHealth) {
    Start();
    Wall().UpdateWallLevel(false);
    const float full = Wall().maxWallHealth;
    Wall().DamageWall(full / 2);
    Wall().wallModifier = 2;
    // With false the call fills the wall to its maximum, as the first test checks; true carries
    // the share over instead.
    Wall().UpdateWallLevel(true);
    EXPECT_FLOAT_EQ(Wall().maxWallHealth, 2 * full);
    EXPECT_FLOAT_EQ(Wall().wallHealth, full);
}

// The bonus of 0.5 multiplies the amount given to DamageWall by 1.5 in either direction: a hit of
// 10 takes 15, a repair of -20 gives 30.
TEST_F(WallTest, UndefeatedBonusScalesHitsAndRepairsAlike) {
    Start([](Json& json) { json["game_data"]["settings"]["undefeated"] = true; });
    Save().bonusAttack = 0.5f;
    Wall().UpdateWallLevel(false);
    const float full = Wall().maxWallHealth;
    Wall().DamageWall(10);
    EXPECT_FLOAT_EQ(Wall().wallHealth, full - 15);
    Wall().DamageWall(-20);                    // two units of repair material
    EXPECT_FLOAT_EQ(Wall().wallHealth, full);  // 30 back, but never above the maximum
    // From full health, 40 × 1.5 = 60 is lost and 20 × 1.5 = 30 comes back. This repair stays
    // below the cap, so its whole amount shows.
    Wall().DamageWall(40);
    Wall().DamageWall(-20);
    EXPECT_FLOAT_EQ(Wall().wallHealth, full - 60 + 30);
}

TEST_F(WallTest, HealthLineRoundsHalfToEven) {
    Start();
    engine::Text& text = AttachText(Wall());
    const std::string label = Data().translations.t("main.wall_hp");
    Wall().maxWallHealth = 200;
    // Both values lie exactly halfway and go to the even neighbour: 99.5 up to 100, 100.5 down to
    // 100. Rounding halves up would show 101 for the second.
    for (const float health : {99.5f, 100.5f}) {
        Wall().wallHealth = health;
        Wall().UpdateWallStats();
        EXPECT_EQ(text.text(), "100/200 " + label) << health;
    }
    // The line caps the shown health at the maximum even when the field holds more.
    Wall().wallHealth = 250;
    Wall().UpdateWallStats();
    EXPECT_EQ(text.text(), "200/200 " + label);
}

TEST_F(WallTest, FallingRunsTheGameOverOnceAndLocksTheWall) {
    Start();
    Wall().UpdateWallLevel(false);
    int destroyed = 0;
    struct Counter {
        int* count;
        void Hear() { ++*count; }
    } counter{&destroyed};
    game::EventManager::RegisterEvent(game::EventManagerEnum::BASE_DESTROYED, &counter,
                                      &Counter::Hear);
    const float full = Wall().maxWallHealth;
    Wall().DamageWall(full);
    // This blow lands on a wall already at zero and must not raise the event again.
    Wall().DamageWall(full);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(Game().gameOver);
    EXPECT_TRUE(Game().preventAttack);
    EXPECT_FLOAT_EQ(Wall().wallHealth, 0);
    Wall().DamageWall(-100);  // a repair dropped after the fall
    EXPECT_FLOAT_EQ(Wall().wallHealth, 0);
    // The listener is a local variable, so it has to be unregistered before it goes out of scope,
    // with the same object and method it was registered with.
    game::EventManager::UnregisterEvent(game::EventManagerEnum::BASE_DESTROYED, &counter,
                                        &Counter::Hear);
}

TEST_F(WallTest, AWonWaveShieldsTheWallFromShotsStillInTheAir) {
    Start();
    Wall().UpdateWallLevel(false);
    const float full = Wall().maxWallHealth;
    // While waveWon is set, even a blow of twice the maximum changes no health and causes no game
    // over. Once it is cleared, hits count again.
    Enemies().waveWon = true;
    Wall().DamageWall(full * 2);
    EXPECT_FLOAT_EQ(Wall().wallHealth, full);
    EXPECT_FALSE(Game().gameOver);
    Enemies().waveWon = false;
    Wall().DamageWall(10);
    EXPECT_FLOAT_EQ(Wall().wallHealth, full - 10);
}

TEST_F(WallTest, TheWallStandsOnlyAfterThreeWaves) {
    Start();
    Run(1.6f);  // the colliders are counted again after the set-up
    EXPECT_FALSE(Wall().wall->activeSelf());
    EXPECT_FALSE(Wall().HasActiveWallColliders());
    Save().totalWaves = 3;
    // Even with three waves played, the wall is still inactive right after this call. Only after
    // RaiseWall is it up, with one collider listed for each section.
    Wall().ShowWall();
    EXPECT_FALSE(Wall().wall->activeSelf());
    RaiseWall();
    EXPECT_TRUE(Wall().wall->activeSelf());
    EXPECT_EQ(Wall().activeWallColliders.size(), static_cast<std::size_t>(kWallSections));
}

TEST_F(WallTest, HitsShakeTheWallAndRepairsDoNot) {
    Start();
    RaiseWall();
    Wall().UpdateWallLevel(false);
    engine::Object& shaking =
        engine::World::Get().activeScene()->CreateObject("Shake", Wall().wall);
    auto& animator = shaking.AddComponent<engine::Animator>();
    animator.SetController(engine::Controller::Load("wall_back"));
    Wall().wallAnimator = &animator;
    Step();
    // A negative amount is a repair and leaves the animator idle. The Step after each call lets
    // the animator take up a change before its state is read.
    Wall().DamageWall(-5);
    Step();
    EXPECT_EQ(animator.currentState(), "idle");
    Wall().DamageWall(5);
    Step();
    EXPECT_EQ(animator.currentState(), "damage");
}

TEST_F(WallTest, GeometryOfTheActiveWall) {
    Start();
    Run(1.6f);
    // No wall yet: every question falls back.
    EXPECT_FALSE(Wall().DoesSegmentCrossActiveWall({0, 0, 0}, {20, 0, 0}));
    // Infinity compares greater than any real distance, so a missing wall never looks near.
    EXPECT_TRUE(std::isinf(Wall().GetDistanceToClosestActiveWall({0, 0, 0})));
    const glm::vec3 basePosition = Wall().wallBaseObject->position();
    EXPECT_EQ(Wall().FindClosestWallRepairPoint({3, 3, 0}), basePosition);
    engine::Aabb bounds;
    EXPECT_FALSE(Wall().TryGetActiveWallBounds(bounds));

    RaiseWall();
    // The start lies in the wall's body, as the check on {6, 0, 0} below shows, yet a segment only
    // 0.005 long counts as no crossing.
    EXPECT_FALSE(Wall().DoesSegmentCrossActiveWall({6, 0, 0}, {6.005f, 0, 0}));
    EXPECT_TRUE(Wall().DoesSegmentCrossActiveWall({0, 0, 0}, {10, 0, 0}));
    EXPECT_TRUE(Wall().DoesSegmentCrossActiveWall({10, 0, 0}, {6, 0, 0}));  // ends on the wall
    EXPECT_FALSE(Wall().DoesSegmentCrossActiveWall({-2, -1, 0}, {2, 1, 0}));
    EXPECT_TRUE(Wall().IsInsideActiveWall({6, 0, 0}));
    EXPECT_FALSE(Wall().IsInsideActiveWall({0, 0, 0}));

    // The repair point is the wall's nearest point, on its inner face.
    const glm::vec3 repair = Wall().FindClosestWallRepairPoint({2, 0, 0});
    EXPECT_EQ(repair.z, 0);
    EXPECT_GT(repair.x, 5.3f);
    EXPECT_LT(repair.x, 5.8f);
    // The two methods must agree: the length from (2, 0) to the repair point is the reported
    // distance, and the repair point itself lies at distance zero.
    EXPECT_NEAR(glm::distance(glm::vec2(repair), glm::vec2(2, 0)),
                Wall().GetDistanceToClosestActiveWall({2, 0, 0}), 1e-4f);
    EXPECT_NEAR(Wall().GetDistanceToClosestActiveWall(repair), 0, 1e-4f);

    ASSERT_TRUE(Wall().TryGetActiveWallBounds(bounds));
    // A centre near 0 shows that the bounds join the sections on both sides; the box of a single
    // section would lie off to its own side.
    EXPECT_NEAR(bounds.Center().x, 0, 0.05f);
    EXPECT_GT(bounds.Extents().x, kWallRadii.x);

    // A point on the wall is pushed out to the asked distance; one far enough stays.
    const glm::vec3 pushed = Wall().EnsurePointOutsideActiveWall({6.3f, 0, 0}, 1);
    EXPECT_NEAR(Wall().GetDistanceToClosestActiveWall(pushed), 1, 0.05f);
    EXPECT_EQ(Wall().EnsurePointOutsideActiveWall({12, 0, 0}, 1), glm::vec3(12, 0, 0));
}

TEST_F(WallTest, RoutePointsCircleTheWall) {
    Start();
    RaiseWall();
    // The choice may differ from call to call, so the same request is repeated and each answer has
    // to keep the clearance of 0.8.
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 point =
            Wall().FindEnemyRoutePoint({20, 0, 0}, {0, 0, 0}, false, 1.5f, 0.8f);
        EXPECT_GE(Wall().GetDistanceToClosestActiveWall(point), 0.8f);
        EXPECT_GT(point.x, 0);  // one of the places nearest the zombie
        EXPECT_FALSE(Wall().IsInsideActiveWall(point));
    }
    // The current point itself is never chosen again.
    const glm::vec3 first = Wall().FindEnemyRoutePoint({20, 0, 0}, {0, 0, 0}, false, 1.5f, 0.8f);
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 next = Wall().FindEnemyRoutePoint({20, 0, 0}, first, true, 1.5f, 0.8f);
        EXPECT_GE(glm::distance(glm::vec2(next), glm::vec2(first)), 1.0f);
    }
}

// --- expansions and additions ---

TEST_F(WallTest, AdditionsUnlockRoundByRoundAtRandom) {
    Start();
    Save().wallAdditions.clear();
    // Nine calls yield seven unlocks: once everything is unlocked, a further call adds nothing and
    // repeats no index.
    for (int i = 0; i < 9; ++i) Extend().AddRandomWallAddition();
    const std::vector<std::int32_t>& unlocked = Save().wallAdditions;
    ASSERT_EQ(unlocked.size(), 7u);
    // The first round is indexes 0 to 3 in no fixed order, hence the sort. Higher indexes come
    // only once that round is complete.
    std::vector<std::int32_t> first(unlocked.begin(), unlocked.begin() + 4);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::int32_t>{0, 1, 2, 3}));
    for (std::size_t i = 4; i < 7; ++i) EXPECT_GE(unlocked[i], 4);
}

TEST_F(WallTest, NewAdditionsAreRevealedOneASecond) {
    Start();
    Save().wallAdditions = {0};
    // Makes addition 0 part of what is already shown, so the routine below has only 2 and 5 left
    // to reveal.
    Extend().SetupWallAdditions();
    Save().wallAdditions = {0, 2, 5};
    Extend().SetupWallAdditionsRoutine();
    // The checks fall at 0.9 s, 1.1 s and 2.1 s, on either side of the first reveal at one second
    // and just after the second.
    Run(0.9f);
    EXPECT_TRUE(additions[0]->activeSelf());
    EXPECT_FALSE(additions[2]->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(additions[2]->activeSelf());
    EXPECT_FALSE(additions[5]->activeSelf());
    Run(1.0f);
    EXPECT_TRUE(additions[5]->activeSelf());
}

TEST_F(WallTest, SectionsShowTheirButtonsBetweenWavesOnly) {
    // With the limit at two waves, one wave played shows the lock and two show the button. Setup
    // has to run after each change, as it is what switches the objects.
    Start([](Json& json) { json["game_data"]["expansions"]["base_expansion_after_wave"] = 2; });
    Save().totalWaves = 1;
    Extend().Setup();
    EXPECT_FALSE(sectionButton->activeSelf());
    EXPECT_TRUE(sectionLocked->activeSelf());
    Save().totalWaves = 2;
    Extend().Setup();
    EXPECT_TRUE(sectionButton->activeSelf());
    Enemies().waveActive = true;
    Extend().Setup();
    EXPECT_FALSE(sectionButton->activeSelf());
    Enemies().waveActive = false;

    // Bought: the extension shows, and so does the expanded look of the addition leaning on it,
    // though the addition itself is still locked.
    EXPECT_TRUE(leaningPlain->activeSelf());
    Save().wallExtends = {3};
    Extend().Setup();
    EXPECT_FALSE(sectionButton->activeSelf());
    EXPECT_TRUE(sectionExpand->activeSelf());
    EXPECT_FALSE(sectionLocked->activeSelf());
    EXPECT_TRUE(leaningExpanded->activeSelf());
    EXPECT_FALSE(leaningPlain->activeSelf());
    EXPECT_FALSE(additions[6]->activeSelf());
}

TEST_F(WallTest, APurchaseCountsItsWallCollidersAfterTheRefresh) {
    Start();
    RaiseWall();
    engine::Object& extra =
        engine::World::Get().activeScene()->CreateObject("ExtraWall", sectionExpand);
    // The collider hangs under the section's extension, which is inactive until bought, so the
    // count taken below does not include it.
    extra.AddComponent<engine::Collider2D>().SetBox({1, 1});
    Step();
    const std::size_t before = Wall().activeWallColliders.size();
    Save().wallExtends = {3};
    Extend().Setup();
    // The recount comes about 1.5 s after Setup: at 1.4 s the old count still stands, at 1.6 s the
    // new collider is in it.
    Run(1.4f);
    EXPECT_EQ(Wall().activeWallColliders.size(), before);
    Run(0.2f);
    EXPECT_EQ(Wall().activeWallColliders.size(), before + 1);
}

}  // namespace
}  // namespace basetest
