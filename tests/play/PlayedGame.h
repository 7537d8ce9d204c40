#pragma once

#include "Driver.h"
#include "engine/scene/Object.h"
#include "game/config/GameData.h"
#include "game/data/DataManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace playing {

using Json = playtest::Driver::Json;

/// The whole game on a save of its own, played through the pointer as a player would. Everything
/// runs on the frames the driver steps, the stand-in ads too, so a run goes the same way however
/// fast the machine is. A test fails on any error that the game logged.
class PlayedGame : public ::testing::Test {
protected:
    using Configure = std::function<void(game::GameData&)>;

    void SetUp() override;
    void TearDown() override;

    /// Starts the game on the test's save, every lesson learnt. `configure` bends the
    /// configuration once it is read, before the level is set up.
    void Boot(std::uint64_t seed, Configure configure = {});
    /// The same for a player who still has the lessons ahead.
    void BootWithLessons(std::uint64_t seed, Configure configure = {});
    /// The player quits the game and starts it again, the same way as before.
    void Restart();

    static bool Loaded();
    static game::DataManager& Data();
    static game::SaveData& Save();
    static game::GameManager& Game();
    static game::EnemyManager& Enemies();
    static game::WallManager& Wall();
    static engine::Object* Find(const std::string& path);
    static bool Shown(const std::string& path);
    /// The text of the object at the path; empty when it has none.
    static std::string TextAt(const std::string& path);

    /// The n-th reachable item whose path ends so; none when a finger cannot reach one.
    std::optional<Json> Item(const std::string& end, int nth = 0) const;
    /// The reachable items whose paths start so.
    std::vector<Json> Items(const std::string& start) const;
    /// The paths of the reachable items, a line each.
    std::string Paths() const;
    /// A finger on the item, then half a second.
    void TapAt(const Json& item);
    /// Taps the n-th reachable item whose path ends so; false when none is in reach.
    bool TapItem(const std::string& end, int nth = 0);
    /// The same, and a failure when none is in reach.
    bool Tap(const std::string& end, int nth = 0);
    /// Taps the first reachable item whose path ends so and that takes presses.
    bool TapEnabled(const std::string& end);
    /// Plays on until the item can be tapped, as a player waits for a button to come back, and
    /// taps it; false when it does not come within the game time.
    bool TapWhenShown(const std::string& end, double seconds);

    /// The wall, which shows from the fourth wave on, stands around the field.
    static void RaiseTheWall();

    static bool AdCardShown();
    /// Plays on until the ad network has an ad ready; false when none comes.
    bool WaitForAnAd();
    /// The same, and on until the ad buttons, which look for an ad once a second, have seen it.
    bool WaitForAdButtons();
    /// Lets the shown ad count down and taps its finish button; false when there is none.
    bool WatchTheAdToItsEnd();

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;

private:
    void Start();

    std::uint64_t seed = 0;
    bool lessons = false;
    Configure configure;
};

/// The game at a time scale and a frame rate of the test's choice.
class PlayedAtSpeed : public PlayedGame,
                      public ::testing::WithParamInterface<std::tuple<float, int>> {
protected:
    /// Frames of game time at the test's rate and scale; `check` runs after every frame.
    void Run(float seconds, const std::function<void()>& check = {});
};

}  // namespace playing
