/*
 * Runs an ObjectPoolManager in a scene of its own and checks how it creates copies over several
 * frames, hands them out inactive and takes them back on deactivation. The scene registered in
 * SetUp copies items and perFrame into the manager when it is built, so a test sets them before it
 * calls Start. Step then runs the frames in which the prewarm advances.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/common/ObjectPool.h"

#include <gtest/gtest.h>

namespace {

// A part that pooled objects carry, so that look-ups through the handle can be counted.
class Spark final : public engine::Component {};

class ObjectPool : public ::testing::Test {
protected:
    void SetUp() override {
        // World, time and error count are shared by the whole process, so each test starts by
        // clearing what an earlier one left.
        engine::World::Reset();
        engine::Time::Reset();
        engine::Log::ResetErrorCount();
        engine::World& world = engine::World::Get();
        // The templates are called long after this loop, so each captures its own copy of name.
        // The pointers refer to string literals and stay valid.
        for (const char* name : {"Spark", "Smoke"})
            world.RegisterTemplate(
                name, [name](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                    engine::Object& made = scene.CreateObject(name, parent);
                    // Smoke stays without the component, so only Spark copies can be looked up by
                    // it.
                    if (std::string_view(name) == "Spark") made.AddComponent<Spark>();
                    return made;
                });
        world.RegisterScene("Pool", [this](engine::Scene& scene) {
            auto& manager = scene.CreateObject("Pool").AddComponent<game::ObjectPoolManager>();
            manager.itemsToPool = items;
            manager.prewarmPerFrame = perFrame;
        });
    }
    void TearDown() override {
        // The world goes first, so that errors logged while it is torn down are counted too. Tests
        // that ask for unknown templates also end here, so such a request must not log an error.
        engine::World::Reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }

    game::ObjectPoolManager& Start() {
        engine::World::Get().LoadSceneNow("Pool");
        return *game::ObjectPoolManager::Instance.get();
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::World::Get().Frame(1.0 / 60);
    }

    std::vector<game::ObjectPoolItem> items;
    int perFrame = 8;
};

TEST_F(ObjectPool, PrewarmSpreadsCreationOverFramesAndTakesLateEntries) {
    items = {{{"Spark"}, 5}, {{"Missing"}, 3}};
    perFrame = 2;
    game::ObjectPoolManager& pool = Start();
    Step();  // starts run on the first frame: two copies
    EXPECT_EQ(pool.CreatedCount("Spark"), 2);
    pool.EnsureTemplateRegistered({"Smoke"});
    // EnsureTemplateRegistered has appended the entry for Smoke, and its amount is set here while
    // the prewarm is still busy with Spark.
    pool.itemsToPool.back().amountToPool = 2;
    // Three Sparks and two Smokes are left, which takes at least three frames at two copies each.
    // Five frames leave some slack.
    Step(5);
    EXPECT_EQ(pool.CreatedCount("Spark"), 5);
    EXPECT_EQ(pool.AvailableCount("Spark"), 5);
    EXPECT_EQ(pool.CreatedCount("Smoke"), 2);  // appended while the prewarm ran
    EXPECT_EQ(pool.CreatedCount("Missing"), 0);
}

TEST_F(ObjectPool, HandsOutInactiveCopiesAndTakesThemBackOnDeactivation) {
    items = {{{"Spark"}, 1}};
    game::ObjectPoolManager& pool = Start();
    Step();
    engine::Object* first = pool.GetPooledObject("Spark");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool.AvailableCount("Spark"), 0);

    // The pool ran dry: the next request grows it, and that copy is taken, not queued.
    engine::Object* second = pool.GetPooledObject("Spark");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.CreatedCount("Spark"), 2);
    EXPECT_EQ(pool.AvailableCount("Spark"), 0);

    second->SetActive(true);
    // Switching the copy off is all it takes to give it back; there is no separate call for
    // returning it.
    second->SetActive(false);
    EXPECT_EQ(pool.AvailableCount("Spark"), 1);
    second->SetActive(false);  // already waiting: not queued twice
    EXPECT_EQ(pool.AvailableCount("Spark"), 1);
    // first was never activated or switched off and still counts as taken, so second is the only
    // copy waiting.
    EXPECT_EQ(pool.GetPooledObject("Spark"), second);
}

TEST_F(ObjectPool, UnknownNamesGiveNothingButTemplatesRegisterThemselves) {
    game::ObjectPoolManager& pool = Start();
    // items is empty in this test. A plain name has to be known already, while a PoolTemplate can
    // add its own entry.
    EXPECT_EQ(pool.GetPooledObject("Smoke"), nullptr);
    EXPECT_EQ(pool.GetPooledObject(game::PoolTemplate{"Nowhere"}), nullptr);
    engine::Object* smoke = pool.GetPooledObject(game::PoolTemplate{"Smoke"});
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->name(), "Smoke");
    EXPECT_NE(pool.GetPooledObject("Smoke"), nullptr);  // known by name from now on
    // Only Smoke gained an entry; the failed request for Nowhere left none behind.
    EXPECT_EQ(pool.itemsToPool.size(), 1u);
}

TEST_F(ObjectPool, EnsureRegisteredMakesUpToTheMinimumAndNeverLowersTheAmount) {
    items = {{{"Spark"}, 4}};
    game::ObjectPoolManager& pool = Start();
    Step();
    // A minimum of 2 is below the configured 4, so nothing is made or changed.
    pool.EnsureRegistered({"Spark"}, 2);
    EXPECT_EQ(pool.CreatedCount("Spark"), 4);
    EXPECT_EQ(pool.itemsToPool.front().amountToPool, 4);
    pool.EnsureRegistered({"Smoke"}, 3);
    // No frame has run since the call: these copies are made at once and do not wait for the
    // prewarm.
    EXPECT_EQ(pool.CreatedCount("Smoke"), 3);
    EXPECT_EQ(pool.AvailableCount("Smoke"), 3);
}

TEST_F(ObjectPool, ComponentsComeThroughTheCacheAndHideAllReturnsEverything) {
    game::ObjectPoolManager& pool = Start();
    pool.EnsureRegistered({"Spark"}, 2);
    Spark* spark = pool.GetPooledObject<Spark>("Spark");
    ASSERT_NE(spark, nullptr);
    // This pool has no entry for Smoke, so the typed look-up gives null as well.
    EXPECT_EQ(pool.GetPooledObject<Spark>("Smoke"), nullptr);
    spark->object().SetActive(true);
    engine::Object* other = pool.GetPooledObject("Spark");
    other->SetActive(true);
    // Both copies are out and active at this point, so the count of 2 below comes from this call
    // alone.
    pool.HideAllObjects();
    EXPECT_FALSE(spark->object().activeSelf());
    EXPECT_EQ(pool.AvailableCount("Spark"), 2);
}

}  // namespace
