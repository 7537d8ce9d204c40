/*
 * Plays at random through the driver and watches for states that can't be right. Each turn reads
 * what can be pressed, makes one random action and passes the new state to Sane. A long run of
 * turns with nothing to press, or a senseless value, ends the play at once, while errors logged by
 * the game are only counted at the end.
 */
#include "Monkey.h"

#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/drawing/Camera.h"

#include <cmath>
#include <random>
#include <string>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// How many actions in a row may find nothing to press before that counts as a dead end.
constexpr int kDeadEndActions = 50;

// Fills why only when it returns false. A state without "save" passes unchecked, and a missing
// amount counts as 0.
bool Sane(const Json& state, std::string& why) {
    if (!state.contains("save")) return true;
    for (const char* field : {"money", "gems"}) {
        const double value = state["save"].value(field, 0.0);
        if (!std::isfinite(value) || value < 0) {
            why = std::string(field) + " became " + std::to_string(value);
            return false;
        }
    }
    if (state.contains("wallHealth")) {
        const double health = state["wallHealth"].get<double>();
        const double most = state["maxWallHealth"].get<double>();
        // NaN fails every comparison, so it needs the finite test to be caught. The margin lets
        // rounding through: 100.0005 of 100 passes, 100.01 doesn't.
        if (!std::isfinite(health) || health < 0 || health > most + 1e-3) {
            why = "the wall's health became " + std::to_string(health);
            return false;
        }
    }
    if (state.contains("enemyCount") && state["enemyCount"].get<int>() < 0) {
        why = "fewer than no zombies";
        return false;
    }
    return true;
}

}  // namespace

Json Monkey(Driver& driver, int actions) {
    // Drawn from the game's own randomness, so that each seed of the game makes another monkey.
    std::mt19937_64 random(engine::Random::Next());
    auto chance = [&random](double p) {
        return std::uniform_real_distribution<>(0, 1)(random) < p;
    };
    // Gives 0 to n - 1, so n must be at least 1.
    auto below = [&random](int n) { return std::uniform_int_distribution<>(0, n - 1)(random); };
    const glm::vec2 screen = engine::Camera::Viewport();
    auto anywhere = [&]() -> glm::vec2 {
        return {std::uniform_real_distribution<float>(0, screen.x)(random),
                std::uniform_real_distribution<float>(0, screen.y)(random)};
    };
    const int errorsBefore = engine::Log::ErrorCount();
    int idle = 0;
    for (int action = 0; action < actions; ++action) {
        const Json ui = driver.Ui();
        const Json& items = ui["items"];
        idle = items.empty() ? idle + 1 : 0;
        // The 51st empty turn in a row ends the run; one item in sight resets the count.
        if (idle > kDeadEndActions) {
            engine::Log::Error("monkey: nothing to press for {} actions", kDeadEndActions);
            return {{"ok", false}, {"error", "a dead end"}, {"actions", action}};
        }
        // Each chance applies only to what the earlier ones left: 70% press an item, 9% tap
        // anywhere (0.3 of 0.3), about 8% drag, 4% scroll, 2% pause and 7% wait.
        if (!items.empty() && chance(0.7)) {
            const Json& item = items[below(static_cast<int>(items.size()))];
            driver.Tap({item["x"].get<float>(), item["y"].get<float>()});
        } else if (chance(0.3)) {
            driver.Tap(anywhere());
        } else if (chance(0.4)) {
            driver.Drag(anywhere(), anywhere(), 0.2);
        } else if (chance(0.3)) {
            // From -3 to 3 notches, 0 included.
            driver.Scroll(anywhere(), static_cast<float>(below(7) - 3));
        } else if (chance(0.2)) {
            driver.Run("pause");
            driver.Advance(0.5);
            driver.Run("resume");
        } else {
            driver.Advance(std::uniform_real_distribution<>(0.1, 5)(random));
        }
        std::string why;
        if (!Sane(driver.State(), why)) {
            engine::Log::Error("monkey: {}", why);
            return {{"ok", false}, {"error", why}, {"actions", action}};
        }
    }
    const int errors = engine::Log::ErrorCount() - errorsBefore;
    if (errors > 0) return {{"ok", false}, {"error", std::to_string(errors) + " errors logged"}};
    return {{"ok", true}};
}

}  // namespace playtest
