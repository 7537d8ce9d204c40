#include "Autoplay.h"

#include "Driver.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kStep = 1.0;         // seconds between looks at a running wave
constexpr double kLongestWave = 600;  // ten minutes: a wave that lasts longer is stuck
constexpr int kLossesToGiveUp = 10;
constexpr int kPurchasesPerBreak = 12;
constexpr int kLoadingSeconds = 20;
constexpr int kTutorialRounds = 40;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The first reachable, enabled item whose path satisfies the test.
template <typename Test>
const Json* FindItem(const Json& ui, Test test) {
    for (const Json& item : ui["items"])
        if (item.value("enabled", false) && test(item["path"].get<std::string>())) return &item;
    return nullptr;
}

bool TapItem(Driver& driver, const Json& item) {
    driver.Tap({item["x"].get<float>(), item["y"].get<float>()});
    return true;
}

// The game's numbers must stay sane whatever the player does.
bool Healthy(const Json& state, std::string& why) {
    if (!state.contains("save")) return true;
    for (const char* field : {"money", "gems"}) {
        const double value = state["save"].value(field, 0.0);
        if (!std::isfinite(value) || value < 0) {
            why = std::string(field) + " is " + std::to_string(value);
            return false;
        }
    }
    if (state.contains("wallHealth")) {
        const double health = state["wallHealth"].get<double>();
        if (!std::isfinite(health) || health < 0) {
            why = "the wall's health is " + std::to_string(health);
            return false;
        }
    }
    return true;
}

// Closes what a finished wave leaves open: the victory menu's claim, reward popups, notices.
void ClearPopups(Driver& driver) {
    for (int round = 0; round < 8; ++round) {
        const Json ui = driver.Ui();
        const Json* item = FindItem(ui, [](const std::string& path) {
            return Contains(path, "Claim") || Contains(path, "Collect") ||
                   EndsWith(path, "ButtonOk") || Contains(path, "Close");
        });
        if (!item) return;
        TapItem(driver, *item);
        driver.Advance(1);
    }
}

double Money(Driver& driver) {
    return driver.State()["save"].value("money", 0.0);
}

// Opens an upgrade menu and buys its cheapest upgrade while the coins last.
void BuyUpgrades(Driver& driver, const std::string& menuButton) {
    const Json ui = driver.Ui();
    const Json* menu =
        FindItem(ui, [&](const std::string& path) { return EndsWith(path, menuButton); });
    if (!menu) return;
    TapItem(driver, *menu);
    driver.Advance(0.5);
    for (int bought = 0; bought < kPurchasesPerBreak; ++bought) {
        const Json rows = driver.Ui();
        const Json* cheapest = nullptr;
        double lowest = 0;
        for (const Json& item : rows["items"]) {
            if (!item.value("enabled", false) || !EndsWith(item["path"], "ButtonBuy")) continue;
            const double price = std::atof(item.value("text", "").c_str());
            if (price > 0 && (!cheapest || price < lowest)) cheapest = &item, lowest = price;
        }
        if (!cheapest || lowest > Money(driver)) break;
        const double before = Money(driver);
        TapItem(driver, *cheapest);
        driver.Advance(0.5);
        // A purchase may announce itself; its claim button lets the menu show again.
        const Json after = driver.Ui();
        if (const Json* claim =
                FindItem(after, [](const std::string& path) { return Contains(path, "Claim"); }))
            TapItem(driver, *claim), driver.Advance(0.5);
        if (Money(driver) >= before) break;
    }
    ClearPopups(driver);
}

// Between waves: merge towers of one level in pairs, then buy on free slots, then upgrades.
void Build(Driver& driver) {
    std::map<int, Json> waiting;  // a tower of each level that waits for its pair
    const Json state = driver.State();
    for (const Json& tower : state["towers"]) {
        const int level = tower["level"];
        if (!waiting.contains(level)) {
            waiting[level] = tower;
            continue;
        }
        const Json& other = waiting[level];
        driver.Drag({tower["x"].get<float>(), tower["y"].get<float>()},
                    {other["x"].get<float>(), other["y"].get<float>()});
        driver.Advance(0.5);
        ClearPopups(driver);  // the first tower of a new level is announced
        waiting.erase(level);
    }
    for (int bought = 0; bought < kPurchasesPerBreak; ++bought) {
        const Json ui = driver.Ui();
        const Json* slot =
            FindItem(ui, [](const std::string& path) { return path.starts_with("field/slot/"); });
        const double before = driver.State()["save"].value("money", 0.0);
        if (!slot) break;
        TapItem(driver, *slot);
        driver.Advance(0.5);
        if (driver.State()["save"].value("money", 0.0) >= before) break;  // not affordable
    }
    for (const char* menu : {"ButtonUpgradeTowers", "ButtonUpgradeWorkers", "ButtonUpgradeDrones"})
        BuyUpgrades(driver, menu);
}

bool CanStart(const Json& ui) {
    return FindItem(ui, [](const std::string& path) { return EndsWith(path, "ButtonStartWave"); });
}

// While the tutorial holds the start button back, do what it asks: build on the slot it marks,
// press the control it points at, or go on with its next button.
void FollowTutorial(Driver& driver) {
    for (int round = 0; round < kTutorialRounds; ++round) {
        const Json ui = driver.Ui();
        if (CanStart(ui)) return;
        const Json* next = FindItem(ui, [](const std::string& path) {
            return path.starts_with("field/slot/") || Contains(path, "Tutorial") ||
                   Contains(path, "Next") || Contains(path, "Target");
        });
        if (next) TapItem(driver, *next);
        driver.Advance(next ? 0.5 : 1.0);
        ClearPopups(driver);
    }
}

}  // namespace

Json Autoplay(Driver& driver, int wins) {
    Json answer{{"ok", true}, {"waves", Json::array()}};
    // From a fresh start the battle comes up after the loading screen.
    for (int second = 0; second < kLoadingSeconds && !driver.State().contains("wave"); ++second)
        driver.Advance(1);
    int won = 0, lossesInRow = 0;
    while (won < wins && lossesInRow < kLossesToGiveUp) {
        ClearPopups(driver);
        Build(driver);
        const Json before = driver.State();
        if (!before.contains("wave")) {
            answer = {{"ok", false}, {"error", "not in a battle"}};
            return answer;
        }
        ClearPopups(driver);
        FollowTutorial(driver);
        const Json ui = driver.Ui();
        const Json* start =
            FindItem(ui, [](const std::string& path) { return EndsWith(path, "ButtonStartWave"); });
        if (!start) {
            engine::Log::Error("autoplay: nothing lets the player start the wave: {}",
                               ui["items"].dump());
            return {{"ok", false}, {"error", "no way to start the wave"}};
        }
        TapItem(driver, *start);
        const int wave = before["wave"];
        double seconds = 0;
        bool win = false;
        while (true) {
            driver.Advance(kStep);
            seconds += kStep;
            ClearPopups(driver);  // a blessing offer or a notice may stand in the way
            const Json during = driver.Ui();
            if (const Json* asked = FindItem(during, [](const std::string& path) {
                    return Contains(path, "Target") || Contains(path, "Tutorial");
                }))
                TapItem(driver, *asked);  // the tutorial shows a power-up in battle
            const Json now = driver.State();
            std::string why;
            if (!Healthy(now, why)) {
                engine::Log::Error("autoplay: {}", why);
                return {{"ok", false}, {"error", why}};
            }
            if (now.value("gameOver", false)) {
                const Json after = driver.Ui();
                if (const Json* retry = FindItem(
                        after, [](const std::string& path) { return Contains(path, "Retry"); }))
                    TapItem(driver, *retry);
                break;
            }
            if (!now.value("waveActive", false) && now.value("wave", wave) > wave) {
                win = true;
                break;
            }
            if (seconds > kLongestWave) {
                engine::Log::Error("autoplay: wave {} lasted ten minutes", wave + 1);
                return {{"ok", false}, {"error", "a wave lasted ten minutes"}};
            }
        }
        won += win ? 1 : 0;
        lossesInRow = win ? 0 : lossesInRow + 1;
        answer["waves"].push_back({{"level", before["save"].value("currentMapLevel", 1)},
                                   {"wave", wave + 1},
                                   {"won", win},
                                   {"seconds", seconds}});
    }
    if (won < wins) answer["ok"] = false, answer["error"] = "lost ten times running";
    return answer;
}

}  // namespace playtest
