#include "Autoplay.h"

#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/DataManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kStep = 1.0;         // seconds between looks at a running wave
constexpr double kLongestWave = 600;  // ten minutes: a wave that lasts longer is stuck
constexpr int kLossesToGiveUp = 10;
constexpr int kPurchasesPerBreak = 60;
constexpr int kLoadingSeconds = 20;
constexpr int kTutorialRounds = 40;
constexpr int kStartLooks = 10;
constexpr int kOfferSeconds = 20;  // an ad offer's card stays this long at most
constexpr int kLastLesson = 6;     // the lesson that ends the tutorial's first game
constexpr double kHurtWall = 0.9;  // below this share of its health the wall needs help
constexpr double kNoPrice = std::numeric_limits<double>::infinity();

// The coin menus of the left bar, each a list of upgrade rows with a buy button.
const std::vector<std::string> kUpgradeMenus = {"ButtonUpgradeTowers", "ButtonUpgradeWorkers",
                                                "ButtonUpgradeDrones", "ButtonUpgradeWall"};
const std::string kTowers = "towers";
const std::string kPowerups = "powerups";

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

void TapItem(Driver& driver, const Json& item, double settle = 0.5) {
    driver.Tap({item["x"].get<float>(), item["y"].get<float>()});
    driver.Advance(settle);
}

// Seconds of the player's time, a frame at a time: the game may run faster than that when its
// speed is raised.
double Now() {
    return static_cast<double>(engine::Time::frameCount()) * Driver::kFrame;
}

// A price as the game writes it: "150", "1.5K", "2.39M".
double Price(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value) || value <= 0) return kNoPrice;
    switch (std::toupper(static_cast<unsigned char>(*end))) {
        case 'K':
            value *= 1e3;
            break;
        case 'M':
            value *= 1e6;
            break;
        case 'B':
            value *= 1e9;
            break;
        case 'T':
            value *= 1e12;
            break;
        default:
            break;
    }
    return value;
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

double Money(Driver& driver) {
    return driver.State()["save"].value("money", 0.0);
}

const game::Level* LevelOf(int number) {
    const game::DataManager* data = game::DataManager::Instance.get();
    return data ? data->GetLevel(number) : nullptr;
}

// On the map: the highest level that opens, when it is above the current one.
bool ChooseLevel(Driver& driver, const Json& ui) {
    const Json* best = nullptr;
    int highest = driver.State()["save"].value("currentMapLevel", 1);
    for (const Json& item : ui["items"]) {
        const std::string path = item["path"];
        const auto at = path.find("Level_");
        if (!item.value("enabled", false) || !Contains(path, "PopupMap") || at == path.npos)
            continue;
        const int number = std::atoi(path.c_str() + at + 6);
        if (number > highest) highest = number, best = &item;
    }
    if (!best) return false;
    TapItem(driver, *best, 1.0);
    return true;
}

// Closes what stands in the way: the victory menu's claim, reward popups, notices, offers (which
// are declined: the player watches no ads and keeps the normal difficulty), and the map, on
// which it picks the next level.
void ClearPopups(Driver& driver) {
    for (int round = 0; round < 12; ++round) {
        const Json ui = driver.Ui();
        if (ChooseLevel(driver, ui)) continue;
        const Json* item = FindItem(ui, [](const std::string& path) {
            return Contains(path, "Claim") || Contains(path, "Collect") ||
                   EndsWith(path, "ButtonOk") || Contains(path, "Close") ||
                   EndsWith(path, "ButtonDecline") || EndsWith(path, "ButtonNo");
        });
        if (!item) return;
        TapItem(driver, *item, 1.0);
    }
}

// Shuts an open menu by its close button. An ad offer's card may lie over that button for a
// while; the player waits for the card to go.
void CloseMenu(Driver& driver) {
    for (int second = 0; second < kOfferSeconds; ++second) {
        const Json ui = driver.Ui();
        // The left bar is in reach only when no menu lies over it.
        if (FindItem(ui,
                     [](const std::string& path) { return path.starts_with("Canvas/LeftMenu/"); }))
            return;
        const bool card =
            FindItem(ui, [](const std::string& path) { return EndsWith(path, "ButtonWatch"); });
        if (const Json* close = FindItem(
                ui, [](const std::string& path) { return EndsWith(path, "ButtonClose"); })) {
            TapItem(driver, *close, 1.0);
            ClearPopups(driver);
            return;
        }
        if (!card) return;  // nothing open, or nothing that hides its close button
        driver.Advance(1.0);
    }
}

// Lets the ad offers on screen run out: their cards cover parts of the screen.
void WaitForOffers(Driver& driver) {
    for (int second = 0; second < kOfferSeconds; ++second) {
        const Json ui = driver.Ui();
        if (!FindItem(ui, [](const std::string& path) { return EndsWith(path, "ButtonWatch"); }))
            return;
        driver.Advance(1.0);
    }
}

// The price of every row of an open upgrade menu; unaffordable rows count, finished ones don't.
std::vector<std::pair<double, Json>> Rows(const Json& ui) {
    std::vector<std::pair<double, Json>> rows;
    for (const Json& item : ui["items"]) {
        if (!EndsWith(item["path"], "ButtonBuy")) continue;
        const double price = Price(item.value("text", ""));
        if (price < kNoPrice) rows.emplace_back(price, item);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return rows;
}

// The locked power-ups of the between-wave list, with their unlock prices.
std::vector<std::pair<double, Json>> LockedPowerups(const Json& ui) {
    std::vector<std::pair<double, Json>> locked;
    for (const Json& item : ui["items"]) {
        if (!Contains(item["path"], "PowerupsIdle/PowerupIdle")) continue;
        const double price = Price(item.value("text", ""));
        if (price < kNoPrice) locked.emplace_back(price, item);
    }
    std::stable_sort(locked.begin(), locked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return locked;
}

double CheapestSlot(const Json& ui, Json* slot = nullptr) {
    double lowest = kNoPrice;
    for (const Json& item : ui["items"]) {
        if (!item.value("enabled", false) ||
            !item["path"].get<std::string>().starts_with("field/slot/"))
            continue;
        const double price = Price(item.value("text", ""));
        // A slot whose tower is free still costs a tap; count it as the cheapest buy.
        const double cost = price < kNoPrice ? price : 0;
        if (cost < lowest) {
            lowest = cost;
            if (slot) *slot = item;
        }
    }
    return lowest;
}

bool OpenMenu(Driver& driver, const std::string& button) {
    const Json ui = driver.Ui();
    const Json* menu =
        FindItem(ui, [&](const std::string& path) { return EndsWith(path, button); });
    if (!menu) return false;
    TapItem(driver, *menu);
    return true;
}

// What each shop asks for its cheapest purchase now: towers on free slots,
// every upgrade menu, the power-ups still locked.
struct Prices {
    std::map<std::string, double> cheapest;
};

Prices Survey(Driver& driver) {
    Prices prices;
    const auto note = [&](const std::string& shop, double price) {
        if (price >= kNoPrice) return;
        auto [entry, added] = prices.cheapest.emplace(shop, price);
        if (!added) entry->second = std::min(entry->second, price);
    };
    const Json field = driver.Ui();
    note(kTowers, CheapestSlot(field));
    for (const auto& [price, item] : LockedPowerups(field)) note(kPowerups, price);
    for (const std::string& menu : kUpgradeMenus) {
        if (!OpenMenu(driver, menu)) continue;
        for (const auto& [price, item] : Rows(driver.Ui())) note(menu, price);
        CloseMenu(driver);
    }
    return prices;
}

// Merges two towers of the lowest level that has a pair: that frees a slot and leaves the
// others standing where they cover the wall. Returns whether there was a pair.
bool MergeLowestPair(Driver& driver) {
    std::map<int, std::vector<Json>> byLevel;
    const Json state = driver.State();
    for (const Json& tower : state["towers"]) byLevel[tower["level"].get<int>()].push_back(tower);
    for (const auto& [level, towers] : byLevel) {
        if (towers.size() < 2) continue;
        driver.Drag({towers[1]["x"].get<float>(), towers[1]["y"].get<float>()},
                    {towers[0]["x"].get<float>(), towers[0]["y"].get<float>()});
        driver.Advance(0.5);
        ClearPopups(driver);  // the first tower of a new level is announced
        return true;
    }
    return false;
}

// Merges towers in pairs until no pair is left (the player who buys nothing more).
void Merge(Driver& driver) {
    for (int round = 0; round < 12; ++round)
        if (!MergeLowestPair(driver)) return;
}

// Whether a slot is still free, counted by the game: an offer's card may hide slots on screen.
bool FreeSlot(Driver& driver) {
    return driver.State().value("freeSlots", 0) > 0;
}

// Buys from one shop while `wanted` agrees and the coins last; returns what it asks now.
template <typename Wanted>
double BuyFrom(Driver& driver, const std::string& shop, Wanted wanted) {
    const auto affordable = [&](double price) {
        return price < kNoPrice && price <= Money(driver) && wanted(price);
    };
    if (shop == kTowers) {
        for (int bought = 0; bought < kPurchasesPerBreak; ++bought) {
            Json slot;
            const double before = Money(driver);
            if (!affordable(CheapestSlot(driver.Ui(), &slot))) break;
            TapItem(driver, slot);
            if (Money(driver) >= before) break;
            if (!FreeSlot(driver)) MergeLowestPair(driver);  // room for the next one
        }
        return CheapestSlot(driver.Ui());
    }
    if (shop == kPowerups) {
        for (int bought = 0; bought < kPurchasesPerBreak; ++bought) {
            const auto locked = LockedPowerups(driver.Ui());
            const double before = Money(driver);
            if (locked.empty() || !affordable(locked.front().first)) break;
            TapItem(driver, locked.front().second);
            const Json detail = driver.Ui();
            if (const Json* unlock = FindItem(
                    detail, [](const std::string& path) { return EndsWith(path, "ButtonUnlock"); }))
                TapItem(driver, *unlock);
            CloseMenu(driver);
            if (Money(driver) >= before) break;
        }
        const auto locked = LockedPowerups(driver.Ui());
        return locked.empty() ? kNoPrice : locked.front().first;
    }
    if (!OpenMenu(driver, shop)) return kNoPrice;
    double next = kNoPrice;
    for (int bought = 0; bought < kPurchasesPerBreak; ++bought) {
        Json ui = driver.Ui();
        // A purchase may announce itself; its claim button lets the menu show again.
        if (const Json* claim =
                FindItem(ui, [](const std::string& path) { return Contains(path, "Claim"); })) {
            TapItem(driver, *claim);
            ui = driver.Ui();
        }
        const auto rows = Rows(ui);
        next = rows.empty() ? kNoPrice : rows.front().first;
        const double before = Money(driver);
        if (!affordable(next)) break;
        TapItem(driver, rows.front().second);
        if (Money(driver) >= before) break;
    }
    CloseMenu(driver);
    return next;
}

// Every coin purchase the player could make now, at its price: a tower on a free slot, the next
// level of each upgrade, each locked power-up and, once one is unlocked, its own upgrades.
std::vector<double> CoinPrices(const Json& ui) {
    std::vector<double> prices;
    const game::DataManager* data = game::DataManager::Instance.get();
    if (!data || !data->gm()) return prices;
    const game::GameData& config = *data->gm();
    if (const double slot = CheapestSlot(ui); slot < kNoPrice) prices.push_back(slot);
    const auto unlocked = [&](const std::string& id) {
        const auto& list = data->data.powerupUnlocked;
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& entry) { return entry && *entry == id; });
    };
    for (const auto& [id, powerup] : config.powerupData)
        if (!unlocked(id)) prices.push_back(powerup.cost);
    for (const game::UpgradeData& saved : data->data.upgradeData) {
        if (!saved.upgradeType) continue;
        const game::Upgrade* upgrade = config.upgradesData.Find(*saved.upgradeType);
        if (!upgrade || upgrade->gems || saved.level >= upgrade->MaxLevel()) continue;
        if (config.powerupData.Contains(upgrade->upgradeCategory) &&
            !unlocked(upgrade->upgradeCategory))
            continue;
        prices.push_back(upgrade->CalculateUpgradeCost(config, saved.level + 1));
    }
    return prices;
}

// The tower level costs gems: raise it when the gems and the player's progress allow, once every
// slot is built: it lifts the towers standing, but makes each new tower dearer.
void BuyTowerLevel(Driver& driver) {
    for (int bought = 0; bought < 4 && !FreeSlot(driver) && OpenMenu(driver, "ButtonTowerLevel");
         ++bought) {
        const Json ui = driver.Ui();
        const Json* upgrade =
            FindItem(ui, [](const std::string& path) { return EndsWith(path, "ButtonUpgrade"); });
        if (upgrade) TapItem(driver, *upgrade);
        ClearPopups(driver);
        CloseMenu(driver);
        if (!upgrade) return;
    }
}

bool TutorialDone(const Json& state) {
    const Json lessons = state["save"].value("doneTutorials", Json::array());
    for (const Json& lesson : lessons)
        if (lesson.get<int>() == kLastLesson) return true;
    return false;
}

// Between waves: spend the coins across every shop, merging towers only when the slots are
// full, then the gems.
void Build(Driver& driver) {
    if (!FreeSlot(driver)) MergeLowestPair(driver);
    Prices prices = Survey(driver);
    // The coins are spread over the shops: each buy goes to the shop that would have had the
    // least of this break's spending after it, towers counting for two since they merge.
    std::map<std::string, double> spent;
    const auto share = [&](const std::string& shop, double price) {
        return (spent[shop] + price) / (shop == kTowers ? 2.0 : 1.0);
    };
    while (!prices.cheapest.empty()) {
        const double purse = Money(driver);
        auto best = prices.cheapest.end();
        for (auto shop = prices.cheapest.begin(); shop != prices.cheapest.end(); ++shop)
            if (shop->second <= purse &&
                (best == prices.cheapest.end() ||
                 share(shop->first, shop->second) < share(best->first, best->second)))
                best = shop;
        if (best == prices.cheapest.end()) break;
        double rival = kNoPrice;  // the share of the next shop in line
        for (const auto& [other, price] : prices.cheapest)
            if (other != best->first && price <= purse)
                rival = std::min(rival, share(other, price));
        const std::string shop = best->first;
        const double next = BuyFrom(driver, shop, [&](double price) {
            const bool take = share(shop, price) <= rival;
            if (take) spent[shop] += price;
            return take;
        });
        if (next < kNoPrice && Money(driver) < purse)
            best->second = next;
        else
            prices.cheapest.erase(best);  // done, or nothing more it will sell now
    }
    BuyTowerLevel(driver);
}

bool CanStart(const Json& ui) {
    return FindItem(ui, [](const std::string& path) { return EndsWith(path, "ButtonStartWave"); });
}

// While the tutorial holds the start button back, do what it asks: build on the slot it marks,
// press the control it points at, go on with its next button, or merge when it asks to.
void FollowTutorial(Driver& driver) {
    for (int round = 0; round < kTutorialRounds; ++round) {
        const Json ui = driver.Ui();
        if (CanStart(ui)) return;
        const Json* next = FindItem(ui, [](const std::string& path) {
            return Contains(path, "Tutorial") || Contains(path, "Next") || Contains(path, "Target");
        });
        Json slot;
        if (next) {
            TapItem(driver, *next);
        } else if (CheapestSlot(ui, &slot) <= Money(driver)) {
            TapItem(driver, slot);
        } else {
            Merge(driver);  // the lesson that asks for a merge points at no control
            driver.Advance(1.0);
        }
        ClearPopups(driver);
    }
}

// An endless level is left as soon as it has opened the next one; a level with an end is left
// when the game itself offers the map, once it is done.
void MoveOnIfOpen(Driver& driver) {
    const Json save = driver.State()["save"];
    const int current = save.value("currentMapLevel", 1);
    const game::Level* level = LevelOf(current);
    if (!level || !level->endless || save.value("unlockedMapLevel", 1) <= current) return;
    WaitForOffers(driver);  // a card may lie over the map's buttons
    if (OpenMenu(driver, "ButtonMap")) ClearPopups(driver);
}

// In a wave: every power-up that is ready goes off while the wall is hurt.
void UsePowerups(Driver& driver, const Json& state) {
    const double health = state.value("wallHealth", 0.0);
    const double most = state.value("maxWallHealth", 0.0);
    if (most <= 0 || health >= kHurtWall * most) return;
    const Json ui = driver.Ui();
    for (const Json& item : ui["items"])
        if (item.value("enabled", false) && Contains(item["path"], "PowerupsBattle/PowerupCell"))
            TapItem(driver, item, 0.1);
}

// The answer so far, with what went wrong.
Json Failed(Json answer, const std::string& why) {
    answer["ok"] = false;
    answer["error"] = why;
    return answer;
}

}  // namespace

Json Autoplay(Driver& driver, int wins) {
    AutoplayPlan plan;
    plan.wins = wins;
    return Autoplay(driver, plan);
}

Json Autoplay(Driver& driver, const AutoplayPlan& plan) {
    Json answer{{"ok", true}, {"waves", Json::array()}};
    // From a fresh start the battle comes up after the loading screen.
    for (int second = 0; second < kLoadingSeconds && !driver.State().contains("wave"); ++second)
        driver.Advance(1);
    int won = 0, lossesInRow = 0;
    while (won < plan.wins && lossesInRow < kLossesToGiveUp) {
        const double breakStart = Now();
        ClearPopups(driver);
        MoveOnIfOpen(driver);
        WaitForOffers(driver);
        const Json first = driver.State();
        if (!first.contains("wave")) return Failed(answer, "not in a battle");
        // What the player could afford as the break began.
        const std::vector<double> prices = CoinPrices(driver.Ui());
        const double purse = Money(driver);
        const bool some =
            std::any_of(prices.begin(), prices.end(), [&](double price) { return price <= purse; });
        const bool all =
            !prices.empty() &&
            std::all_of(prices.begin(), prices.end(), [&](double price) { return price <= purse; });
        const double dearest = prices.empty() ? 0 : *std::max_element(prices.begin(), prices.end());
        if (plan.buysAfterTutorial || !TutorialDone(first))
            Build(driver);
        else
            Merge(driver);
        ClearPopups(driver);
        FollowTutorial(driver);
        // An offer may still come up after the reward chain: wait for the start button a while.
        Json ui = driver.Ui();
        for (int look = 0; look < kStartLooks && !CanStart(ui); ++look) {
            driver.Advance(1.0);
            ClearPopups(driver);
            FollowTutorial(driver);
            ui = driver.Ui();
        }
        const Json before = driver.State();
        const Json* start =
            FindItem(ui, [](const std::string& path) { return EndsWith(path, "ButtonStartWave"); });
        if (!start) {
            engine::Log::Error("autoplay: nothing lets the player start the wave: {}",
                               ui["items"].dump());
            return Failed(answer, "no way to start the wave");
        }
        const int wave = before["wave"];
        const double idle = Now() - breakStart;
        TapItem(driver, *start, 0);
        const double waveStart = Now();
        bool win = false;
        while (true) {
            driver.Advance(kStep);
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
                return Failed(answer, why);
            }
            if (now.value("gameOver", false)) {
                const Json after = driver.Ui();
                if (const Json* retry = FindItem(
                        after, [](const std::string& path) { return Contains(path, "Retry"); }))
                    TapItem(driver, *retry);
                break;
            }
            if (!now.value("waveActive", false) &&
                (now.value("wave", wave) > wave ||
                 now["save"].value("currentMapLevel", 1) !=
                     before["save"].value("currentMapLevel", 1))) {
                win = true;
                break;
            }
            UsePowerups(driver, now);
            if (Now() - waveStart > kLongestWave) {
                engine::Log::Error("autoplay: wave {} lasted ten minutes", wave + 1);
                return Failed(answer, "a wave lasted ten minutes");
            }
        }
        won += win ? 1 : 0;
        lossesInRow = win ? 0 : lossesInRow + 1;
        Json attempt{{"level", before["save"].value("currentMapLevel", 1)},
                     {"wave", wave + 1},
                     {"won", win},
                     {"seconds", std::round(Now() - waveStart)},
                     {"idle", std::round(idle)},
                     {"affordable", some},
                     {"allAffordable", all},
                     {"purse", std::round(purse)},
                     {"dearest", std::round(dearest)}};
        if (plan.onBreak) plan.onBreak(attempt);
        answer["waves"].push_back(std::move(attempt));
        if (!win && plan.stopAtFirstLoss) return answer;
    }
    return won < plan.wins ? Failed(answer, "lost ten times running") : answer;
}

}  // namespace playtest
