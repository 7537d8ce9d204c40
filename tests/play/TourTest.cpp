#include "PlayedGame.h"
#include "engine/scene/Object.h"
#include "game/config/GameData.h"
#include "game/data/DataManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using playing::Json;

/// One player's first sessions, from a new save, by taps alone: every screen is opened from its
/// button and closed again, and the game is quit and started once more at the end. The
/// configuration is the built-in one, shortened here so the tour stays quick whatever the tuning.
class Tour : public playing::PlayedGame {
protected:
    /// Starts the game on the tour's save with the tour's configuration.
    void Start() {
        BootWithLessons(11, [](game::GameData& config) {
            Shorten(config);
            // A level already chosen holds a copy of its record: it takes the shortened one.
            game::DataManager& data = Data();
            if (data.curLevel) data.curLevel.emplace(*data.GetLevel(data.curLevel->level));
        });
    }

    /// Every feature opens once the two lessons' waves are over; the first level is three waves
    /// long, and the second one's first wave is more than a new field can hold.
    static void Shorten(game::GameData& config) {
        game::Settings& settings = config.settings;
        for (int* wave :
             {&settings.boostWave, &settings.autoMergeWave, &settings.dailyShowAfterWave,
              &settings.questsShowAfterWave, &settings.levelUpShowAfterWave,
              &settings.showAdsAtWave, &settings.shopAdsAfterWave})
            *wave = 2;
        settings.rateShowAfterWave = 2;
        settings.autoMergeStart = 1;
        settings.blessingAfterWave = 2;
        if (game::QuestData* spending = config.quests.Find("coins_spent"))
            spending->steps.front().goal = 50;
        game::Level& first = config.levelsData.at(0);
        game::Dictionary<int, std::vector<game::WaveData>> plan;
        for (const auto& [wave, entries] : first.wavesPlan)
            if (wave <= 3) plan.Insert(wave, entries);
        first.wavesPlan = std::move(plan);
        first.endless = false;
        first.unlockNext = 0;  // completing it opens the next
        game::Level& second = config.levelsData.at(1);
        game::Dictionary<int, std::vector<game::WaveData>> flood;
        flood.Insert(1, {{0, "b1", 8}, {120, "b1", 8}, {240, "b1", 8}});
        second.wavesPlan = std::move(flood);
    }

    /// The reachable buttons of the menus. Left out: the power-up list, whose entries'
    /// pressability can lag behind the purse, and the field, where an ad offer of a kind drawn
    /// afresh after a restart may stand (the saved field is compared instead).
    std::string ReachablePaths() const {
        std::string paths;
        const Json ui = driver->Ui();
        for (const auto& item : ui["items"]) {
            const std::string path = item["path"];
            for (const char* kept : {"Canvas/LeftMenu/", "Canvas/LeftIdle/", "Canvas/TopBar/",
                                     "Canvas/SocialButtons/", "Canvas/ButtonStartContainer/"})
                if (path.starts_with(kept)) paths += path + "\n";
        }
        return paths;
    }
    /// Opens a popup from its button and closes it with its own close button.
    void OpenAndClose(const std::string& button, const std::string& popup) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Tap(button));
        driver->Advance(0.5);
        ASSERT_TRUE(Shown("Canvas/" + popup)) << popup;
        ASSERT_TRUE(Tap(popup + "/Frame/ButtonClose"));
        driver->Advance(1);
        EXPECT_FALSE(Shown("Canvas/" + popup)) << popup << " stays open";
    }
    /// Takes whatever rewards and news cover the field, one tap each.
    void Dismiss() {
        for (int round = 0; round < 8; ++round) {
            driver->Advance(1);
            bool tapped = false;
            for (const char* end : {"Content/ButtonClaim", "Content/ButtonOk"})
                if (const auto item = Item(end); item && !tapped) {
                    TapAt(*item);
                    tapped = true;
                }
            if (!tapped) return;
        }
    }
    /// Plays the running wave out, claiming its victory; whether it was won.
    bool PlayWaveOut(double seconds) {
        for (double waited = 0; waited < seconds; waited += 1) {
            if (!game::EnemyManager::Instance->waveActive) return true;
            driver->Advance(1);
            if (Shown("Canvas/PopupRewardMenu")) {
                driver->Advance(1);
                ++victories;
                Tap("PopupRewardMenu/Frame/Content/ButtonClaim");
            }
        }
        return false;
    }
    bool StartWave() {
        if (!Tap("ButtonStartWave")) return false;
        driver->Advance(1);
        return game::EnemyManager::Instance->waveActive;
    }

    void FollowTheLessons();
    void VisitTheMenus();
    void TurnEverySwitch();
    void BuildMoveAndMerge();
    void UnlockAPowerup();
    void WinTheLevel();
    void LoseAWave();
    void ComeBack();

    int victories = 0;
};

// The lessons of a first game: build on the marked spots, read on, merge, start the wave, the
// armory, the wall, and the closing word.
void Tour::FollowTheLessons() {
    driver->Advance(7);
    for (int built = 0; built < 5; ++built) {
        const auto slots = Items("field/slot/");
        const auto marked = std::find_if(slots.begin(), slots.end(), [](const Json& item) {
            return item.value("enabled", false);
        });
        if (marked == slots.end()) break;
        TapAt(*marked);
    }
    driver->Advance(3);
    ASSERT_TRUE(Tap("Tutorial/TutorialContainer/ButtonNext"));
    driver->Advance(1);
    const auto towers = Items("field/tower/");
    ASSERT_GE(towers.size(), 2u);
    driver->Drag({towers[0]["x"].get<float>(), towers[0]["y"].get<float>()},
                 {towers[1]["x"].get<float>(), towers[1]["y"].get<float>()});
    driver->Advance(1);
    ASSERT_TRUE(Tap("UpgradeTowerPopup/Frame/Content/ButtonClaim")) << "the new tower level";
    ASSERT_TRUE(StartWave());
    ASSERT_TRUE(PlayWaveOut(400));
    Dismiss();
    ASSERT_TRUE(Tap("LeftMenu/ButtonUpgradeWorkers"));
    ASSERT_TRUE(Shown("Canvas/UpgradeMenu"));
    ASSERT_TRUE(Tap("UpgradeMenu/Frame/ButtonClose"));
    driver->Advance(5);
    ASSERT_TRUE(Tap("Canvas/WallHealth"));
    ASSERT_TRUE(Tap("UpgradeWall/Frame/ButtonClose"));
    ASSERT_TRUE(StartWave());
    ASSERT_TRUE(PlayWaveOut(400));
    Dismiss();
    if (Item("Tutorial/TutorialContainer/ButtonNext")) Tap("Tutorial/TutorialContainer/ButtonNext");
    EXPECT_EQ(Save().doneTutorials, (std::vector<int>{1, 2, 4, 5, 6, 8, 7}));
    EXPECT_EQ(victories, 2);
}

// Every button of the idle HUD opens its screen, and every screen closes again.
void Tour::VisitTheMenus() {
    // The upgrade menu with each of its tabs, and one upgrade bought.
    ASSERT_TRUE(Tap("LeftMenu/ButtonUpgradeWorkers"));
    ASSERT_TRUE(Shown("Canvas/UpgradeMenu"));
    for (const char* tab : {"Tabs/TabTower", "Tabs/TabDrones", "Tabs/TabArmory"}) Tap(tab);
    const float coins = Save().money;
    ASSERT_TRUE(Tap("UpgradeMenu/Frame/Content/Rows/UpgradeRow/ButtonBuy"));
    EXPECT_LT(Save().money, coins) << "an upgrade bought";
    Dismiss();
    if (Shown("Canvas/UpgradeMenu")) Tap("UpgradeMenu/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/UpgradeMenu"));
    OpenAndClose("LeftMenu/ButtonUpgradeTowers", "UpgradeMenu");
    OpenAndClose("LeftMenu/ButtonUpgradeDrones", "UpgradeMenu");
    OpenAndClose("LeftMenu/ButtonUpgradeWall", "UpgradeWall");
    OpenAndClose("LeftMenu/ButtonTowerLevel", "UpgradeTowerLevel");

    // The one free auto-merge merges a pair; the next press offers more for gems.
    const std::size_t towers = Items("field/tower/").size();
    ASSERT_TRUE(Tap("LeftMenu/ButtonAutoMerge"));
    driver->Advance(2);
    Dismiss();
    EXPECT_LT(Items("field/tower/").size(), towers) << "towers merged";
    EXPECT_EQ(Save().autoMerges, 0);
    ASSERT_TRUE(Tap("LeftMenu/ButtonAutoMerge"));
    ASSERT_TRUE(Shown("Canvas/PopupAutoMerge"));
    ASSERT_TRUE(Tap("PopupAutoMerge/Frame/Content/ButtonBuy"));
    Dismiss();
    EXPECT_EQ(Save().autoMerges, game::DataManager::Instance->gm()->settings.rewardAutoMerges);
    if (Shown("Canvas/PopupAutoMerge")) Tap("PopupAutoMerge/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupAutoMerge"));

    // The quests, with a step reached by now, and the day's reward.
    ASSERT_TRUE(Tap("LeftIdle/ButtonQuests"));
    ASSERT_TRUE(Shown("Canvas/QuestMenu"));
    const float gems = Save().gems;
    ASSERT_TRUE(Tap("QuestCell/ButtonClaim"));
    Dismiss();
    EXPECT_GT(Save().gems, gems) << "a quest step paid";
    Tap("QuestMenu/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/QuestMenu"));

    ASSERT_TRUE(Tap("LeftIdle/ButtonDaily"));
    ASSERT_TRUE(Shown("Canvas/PopupDailyReward"));
    ASSERT_TRUE(Tap("PopupDailyReward/Frame/Content/Claim/Buttons/ButtonClaim"));
    Dismiss();
    EXPECT_FALSE(game::DataManager::Instance->CanClaimDaily());
    if (Shown("Canvas/PopupDailyReward")) Tap("PopupDailyReward/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupDailyReward"));

    // The boost: the first is free, the next mark comes from an ad watched to its end.
    ASSERT_TRUE(Tap("LeftIdle/ButtonBoost"));
    ASSERT_TRUE(Shown("Canvas/PopupBoost"));
    ASSERT_TRUE(Tap("PopupBoost/Frame/Content/ButtonBuy"));
    EXPECT_GT(Save().boostTimer, 0);
    Tap("UpgradePopup/Frame/Content/ButtonClaim");
    const int marks = Save().boostBonusCount;
    ASSERT_TRUE(WaitForAdButtons());
    ASSERT_TRUE(Tap("PopupBoost/Frame/Content/ButtonWatch"));
    ASSERT_TRUE(AdCardShown());
    EXPECT_FALSE(Item("AdCard/Frame/ButtonFinish")) << "not before the countdown";
    ASSERT_TRUE(WatchTheAdToItsEnd());
    EXPECT_FALSE(AdCardShown());
    EXPECT_EQ(Save().boostBonusCount, marks + 1);
    Dismiss();
    if (Shown("Canvas/PopupBoost")) Tap("PopupBoost/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupBoost"));
    // The shop opens from the gem counter.
    OpenAndClose("TopBar/Gems", "PopupShop");

    OpenAndClose("SocialButtons/ButtonLeaderboards", "ScreenLeaderboards");
    OpenAndClose("SocialButtons/ButtonAchievements", "ScreenAchievements");
}

// Each switch of the settings turns and turns back; the language changes and stays changed.
void Tour::TurnEverySwitch() {
    ASSERT_TRUE(Tap("TopBar/ButtonSettings"));
    ASSERT_TRUE(Shown("Canvas/PopupSettings"));
    const std::string rows[] = {"RowSound", "RowMusic", "RowPerformance", "RowTracking"};
    for (const std::string& row : rows) Tap(row + "/CheckBox");
    EXPECT_FALSE(Save().allowSound);
    EXPECT_FALSE(Save().allowMusic);
    EXPECT_EQ(Save().performance, -1);
    EXPECT_TRUE(Save().disableTracking);
    for (const std::string& row : rows) Tap(row + "/CheckBox");
    EXPECT_TRUE(Save().allowSound);
    EXPECT_TRUE(Save().allowMusic);
    EXPECT_NE(Save().performance, -1);
    EXPECT_FALSE(Save().disableTracking);
    Tap("RowSound/CheckBox");  // kept off across the restart
    ASSERT_TRUE(Tap("RowLanguage/Dropdown"));
    ASSERT_TRUE(Tap("Dropdown/List/Viewport/Content/Item 1"));
    EXPECT_EQ(Save().currentLanguage.value_or(""), "de-DE");
    ASSERT_TRUE(Tap("PopupSettings/Frame/ButtonClose"));
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupSettings"));
}

// A tower bought on a free spot, one moved to another free spot, and two merged by a drag.
void Tour::BuildMoveAndMerge() {
    const auto Free = [this] {
        const auto slots = Items("field/slot/");
        std::vector<Json> free;
        for (const Json& slot : slots)
            if (slot.value("enabled", false)) free.push_back(slot);
        return free;
    };
    const std::size_t before = Items("field/tower/").size();
    for (int bought = 0; bought < 2; ++bought) {
        const auto free = Free();
        ASSERT_FALSE(free.empty());
        TapAt(free.front());
    }
    ASSERT_EQ(Items("field/tower/").size(), before + 2) << "two towers bought";

    // Moved: the tower leaves its spot for a free one.
    const auto towers = Items("field/tower/");
    const Json& moved = towers.back();
    const Json spot = Free().front();
    driver->Drag({moved["x"].get<float>(), moved["y"].get<float>()},
                 {spot["x"].get<float>(), spot["y"].get<float>()});
    driver->Advance(1);
    const std::string to =
        spot["path"].get<std::string>().substr(std::string("field/slot/").size());
    EXPECT_TRUE(Item("field/tower/" + to)) << "the tower stands on slot " << to;
    EXPECT_EQ(Items("field/tower/").size(), before + 2);

    // Merged: a drag of one first-level tower onto another makes one tower of the two.
    std::vector<Json> first;
    for (const Json& tower : Items("field/tower/"))
        if (tower["text"] == "1") first.push_back(tower);
    ASSERT_GE(first.size(), 2u);
    const Json& a = first[0];
    const Json& b = first[1];
    driver->Drag({a["x"].get<float>(), a["y"].get<float>()},
                 {b["x"].get<float>(), b["y"].get<float>()});
    driver->Advance(1);
    Dismiss();
    EXPECT_EQ(Items("field/tower/").size(), before + 1) << "two merged into one";
}

// The first power-up of the bar is unlocked from its detail.
void Tour::UnlockAPowerup() {
    ASSERT_TRUE(Tap("PowerupsIdle/PowerupIdle"));
    ASSERT_TRUE(Shown("Canvas/PowerupDetail"));
    ASSERT_TRUE(Tap("PowerupDetail/Frame/Content/ButtonUnlock"));
    Dismiss();
    EXPECT_EQ(Save().powerupUnlocked.size(), 1u);
    if (Shown("Canvas/PowerupDetail")) Tap("PowerupDetail/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PowerupDetail"));
}

// The last wave of the first level: a blessing bought before it, the power-up fired in it, the
// victory claimed, and the map that follows opens the second level.
void Tour::WinTheLevel() {
    ASSERT_TRUE(Tap("ButtonStartWave"));
    driver->Advance(1);
    ASSERT_TRUE(Shown("Canvas/UIBoosterSelect")) << "a blessing is offered";
    ASSERT_TRUE(Tap("UIBoosterSelect/Frame/Content/ButtonBuy"));
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/UIBoosterSelect"));
    EXPECT_TRUE(game::GamePowerupManager::Instance->activeBlessing);
    EXPECT_TRUE(game::EnemyManager::Instance->waveActive);
    ASSERT_TRUE(Tap("Canvas/ButtonTime"));
    EXPECT_EQ(Save().timeIndex, 1) << "the battle runs faster";
    driver->Advance(2);
    const auto cell = Item("PowerupsBattle/PowerupCell");
    ASSERT_TRUE(cell);
    EXPECT_EQ((*cell)["text"], "") << "the unlocked power-up is ready";
    TapAt(*cell);
    EXPECT_NE((*Item("PowerupsBattle/PowerupCell"))["text"], "") << "it runs, and counts down";
    ASSERT_TRUE(PlayWaveOut(400));
    EXPECT_EQ(victories, 3);
    Dismiss();
    driver->Advance(2);

    // The completed level asks for the next one on the map.
    Dismiss();
    ASSERT_TRUE(Shown("Canvas/PopupMap"));
    EXPECT_EQ(Save().unlockedMapLevel, 2);
    const std::size_t news = Save().enemyNotifications.size();
    ASSERT_TRUE(Tap("PopupMap/Frame/Picture/Level_2"));
    driver->Advance(3);
    EXPECT_FALSE(Shown("Canvas/PopupMap"));
    ASSERT_TRUE(game::DataManager::Instance->curLevel);
    EXPECT_EQ(game::DataManager::Instance->curLevel->level, 2);
    EXPECT_EQ(Save().currentMapLevel, 2);
    driver->Advance(2);

    // The question after won waves, with the level's news read first when it comes first; a
    // player not having fun writes why.
    Dismiss();
    ASSERT_TRUE(Shown("Canvas/PopupEnjoyingGame")) << Paths();
    ASSERT_TRUE(Tap("PopupEnjoyingGame/Frame/Content/ButtonNo"));
    ASSERT_TRUE(Shown("Canvas/PopupFeedback"));
    ASSERT_TRUE(Tap("PopupFeedback/Frame/Content/InputField"));
    driver->Type("More walls, please");
    ASSERT_TRUE(Tap("PopupFeedback/Frame/Content/ButtonSend"));
    driver->Advance(2);
    // No backend here: the message waits in the form to be sent again.
    EXPECT_EQ((*Item("PopupFeedback/Frame/Content/InputField"))["text"], "More walls, please");
    ASSERT_TRUE(Tap("PopupFeedback/Frame/ButtonClose"));
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupFeedback"));

    // The new zombie of this level is announced, before the question or after it.
    Dismiss();
    EXPECT_GT(Save().enemyNotifications.size(), news);
    EXPECT_FALSE(Shown("Canvas/PopupNewEnemies"));
}

// The second level's first wave is too much for one tower: the wall falls, the wave is tried
// again from the game-over screen, and the field stands ready for it.
void Tour::LoseAWave() {
    OpenAndClose("LeftIdle/ButtonMap", "PopupMap");
    const auto free = Items("field/slot/");
    ASSERT_FALSE(free.empty());
    TapAt(free.front());
    ASSERT_EQ(Items("field/tower/").size(), 1u);
    ASSERT_TRUE(StartWave());
    for (int waited = 0; waited < 300 && !Shown("Canvas/PopupGameOver"); ++waited)
        driver->Advance(1);
    ASSERT_TRUE(Shown("Canvas/PopupGameOver"));
    EXPECT_TRUE(game::GameManager::Instance->gameOver);
    ASSERT_TRUE(Tap("PopupGameOver/Frame/Content/ButtonRetry"));
    driver->Advance(2);
    EXPECT_FALSE(Shown("Canvas/PopupGameOver"));
    EXPECT_FALSE(game::EnemyManager::Instance->waveActive);
    Dismiss();
    EXPECT_EQ(game::DataManager::Instance->GetOrCreateLevelData(2).wave, 0) << "the wave is lost";
    ASSERT_TRUE(Item("ButtonStartWave")) << "and can be started again";
}

// Quit and start again: the same level, field, purse, lessons, switches and reachable buttons.
void Tour::ComeBack() {
    driver->Advance(1);
    const Json before = driver->State()["save"];
    const std::string reachable = ReachablePaths();
    Restart();
    driver->Advance(1);
    const Json after = driver->State()["save"];
    EXPECT_EQ(after["appStarts"], before["appStarts"].get<int>() + 1);
    for (const char* key : {"money",
                            "gems",
                            "currentMapLevel",
                            "unlockedMapLevel",
                            "doneTutorials",
                            "allowSound",
                            "allowMusic",
                            "performance",
                            "disableTracking",
                            "currentLanguage",
                            "powerupUnlocked",
                            "upgradeData",
                            "autoMerges",
                            "boostBonusCount",
                            "boostFreeClaimed",
                            "questData",
                            "dailyDate",
                            "rateShowedAtWave",
                            "rateLikeGame",
                            "undefeatedCount"})
        EXPECT_EQ(after[key], before[key]) << key;
    ASSERT_EQ(after["levelData"].size(), before["levelData"].size());
    for (std::size_t level = 0; level < before["levelData"].size(); ++level)
        for (const char* key : {"level", "wave", "money", "upgradeData", "powerupUnlocked",
                                "buildData", "wallExtends", "wallBarricades"})
            EXPECT_EQ(after["levelData"][level][key], before["levelData"][level][key])
                << "level " << level + 1 << ": " << key;
    EXPECT_FALSE(Save().allowSound) << "switched off before the restart";
    EXPECT_EQ(Save().currentLanguage.value_or(""), "de-DE");
    EXPECT_EQ(ReachablePaths(), reachable);
}

TEST_F(Tour, AFirstGameByTapsOnly) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FollowTheLessons());
    Dismiss();
    ASSERT_NO_FATAL_FAILURE(VisitTheMenus());
    ASSERT_NO_FATAL_FAILURE(TurnEverySwitch());
    ASSERT_NO_FATAL_FAILURE(BuildMoveAndMerge());
    ASSERT_NO_FATAL_FAILURE(UnlockAPowerup());
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    ASSERT_NO_FATAL_FAILURE(LoseAWave());
    ASSERT_NO_FATAL_FAILURE(ComeBack());
}

}  // namespace
