#include "game/common/ObjectPool.h"
#include "game/powerups/PowerupFixture.h"

namespace poweruptest {
namespace {

/// The nuke power-up with three nukes over six seconds, each leaving a blast on the field.
class NukeRunTest : public PowerupTest {
protected:
    void SetUp() override {
        PowerupTest::SetUp();
        engine::World::Get().RegisterTemplate(
            "TestNukeBlast", [](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                engine::Object& blast = scene.CreateObject("NukeBlast", parent);
                blast.SetActive(false);
                return blast;
            });
    }
    void Begin() {
        PowerupTest::Begin([](Json& json) {
            Json& upgrades = json["game_data"]["upgrades_v2"];
            upgrades["zombie_nuke_number"]["start"] = 3;
            upgrades["zombie_nuke_duration"]["start"] = 6;
        });
        Powerups().nukeExplosion = {"TestNukeBlast"};
    }
    int BlastsShown() const {
        int shown = 0;
        for (const engine::Object* blast :
             game::GamePowerupManager::Instance->nukeContainer->children())
            shown += blast->activeSelf() ? 1 : 0;
        return shown;
    }
};

// Ending the power-up ends its run: no nuke falls after it, and its blasts leave the field and
// go back to the pool, from which the next run takes them again.
TEST_F(NukeRunTest, EndingTheNukesStopsTheRunAndPutsTheBlastsBack) {
    Begin();
    game::Enemy& first = Zombie({10, 0}, 900);
    game::Enemy& second = Zombie({20, 0}, 900);
    Cell("zombie_nuke").Buy();
    ASSERT_TRUE(first.nukeTarget);
    ASSERT_EQ(BlastsShown(), 1);

    Powerups().DeactivatePowerup("zombie_nuke", Record("zombie_nuke"));
    EXPECT_EQ(BlastsShown(), 0);
    Run(3);  // past the moment of the second nuke
    EXPECT_FALSE(second.nukeTarget);
    EXPECT_FLOAT_EQ(second.health, 900);
    EXPECT_EQ(BlastsShown(), 0);

    const std::size_t blasts = Powerups().nukeContainer->children().size();
    Powerups().ActivatePowerup("zombie_nuke", Record("zombie_nuke"));
    EXPECT_TRUE(second.nukeTarget);
    EXPECT_EQ(BlastsShown(), 1);
    EXPECT_EQ(Powerups().nukeContainer->children().size(), blasts)
        << "the blast came from the pool";
}

}  // namespace
}  // namespace poweruptest
