#include "PlayedGame.h"
#include "engine/audio/AudioSource.h"
#include "game/common/EventManager.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/services/SoundManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The whole game on a save of its own, with the settings and the map opened by taps.
class MenusInTheGame : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(5));
        driver->Advance(3);
    }
    void Restart() {
        ASSERT_NO_FATAL_FAILURE(PlayedGame::Restart());
        driver->Advance(3);
    }
    /// A player past every lesson, whose taps the tutorial no longer steers.
    void PastTheLessons() {
        for (int step = 1; step <= 9; ++step) Save().doneTutorials.push_back(step);
        Restart();
    }

    static constexpr const char* kSettings = "Canvas/PopupSettings/Frame/";
};

TEST_F(MenusInTheGame, EverySettingTakesEffectAtOnceAndSurvivesARestart) {
    Tap("TopBar/ButtonSettings");
    ASSERT_TRUE(Shown("Canvas/PopupSettings"));
    const std::string marks[] = {"RowSound", "RowMusic", "RowPerformance", "RowTracking"};
    for (const std::string& row : marks)
        ASSERT_TRUE(Shown(std::string(kSettings) + "Content/" + row + "/CheckBox/Check")) << row;

    for (const std::string& row : marks) TapItem(row + "/CheckBox");
    EXPECT_FALSE(Save().allowSound);
    EXPECT_FALSE(Save().allowMusic);
    EXPECT_EQ(Save().performance, -1);
    EXPECT_TRUE(Save().disableTracking);
    const game::SoundManager& sound = *game::SoundManager::Instance.get();
    ASSERT_NE(sound.musicNoSwarm, nullptr);
    EXPECT_TRUE(sound.musicNoSwarm->mute());
    EXPECT_TRUE(sound.musicSpawned->mute());
    for (const std::string& row : marks)
        EXPECT_FALSE(Shown(std::string(kSettings) + "Content/" + row + "/CheckBox/Check")) << row;

    // The second language of the list re-translates the open menu at once.
    Tap("RowLanguage/Dropdown");
    Tap("Dropdown/List/Viewport/Content/Item 1");
    EXPECT_EQ(Save().currentLanguage.value_or(""), "de-DE");
    EXPECT_EQ(TextAt(std::string(kSettings) + "Ribbon/Title"), "Einstellungen");
    Tap("PopupSettings/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupSettings"));

    Restart();
    EXPECT_FALSE(Save().allowSound);
    EXPECT_FALSE(Save().allowMusic);
    EXPECT_EQ(Save().performance, -1);
    EXPECT_TRUE(Save().disableTracking);
    EXPECT_EQ(Save().currentLanguage.value_or(""), "de-DE");
    Tap("TopBar/ButtonSettings");
    for (const std::string& row : marks)
        EXPECT_FALSE(Shown(std::string(kSettings) + "Content/" + row + "/CheckBox/Check")) << row;
    Tap("RowMusic/CheckBox");
    EXPECT_TRUE(Save().allowMusic);
    EXPECT_FALSE(game::SoundManager::Instance->musicNoSwarm->mute()) << "the calm track again";
}

TEST_F(MenusInTheGame, TheMapOpensAnUnlockedLevel) {
    Save().unlockedMapLevel = 2;
    PastTheLessons();
    game::EventManager::ExecuteEvent(game::EventManagerEnum::PROGRESSION_REFRESH);
    Tap("LeftIdle/ButtonMap");
    ASSERT_TRUE(Shown("Canvas/PopupMap"));
    EXPECT_TRUE(Shown("Canvas/PopupMap/Frame/ButtonClose"));
    EXPECT_TRUE(Shown("Canvas/PopupMap/Frame/Picture/ToolTip_3")) << "the first locked one";
    EXPECT_FALSE(Shown("Canvas/PopupMap/Frame/Picture/ToolTip_4"));
    Tap("Picture/Level_2");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupMap"));
    ASSERT_TRUE(game::DataManager::Instance->curLevel);
    EXPECT_EQ(game::DataManager::Instance->curLevel->level, 2);
}

// After a completed level the map asks for the next one, unless there is none to open.
TEST_F(MenusInTheGame, TheMapKeepsItsCloseButtonWhenNoLevelCanBeOpened) {
    PastTheLessons();
    game::PopupManager& popups = *game::PopupManager::Instance.get();
    popups.OpenMapAfterRewards();
    driver->Advance(1);
    ASSERT_TRUE(Shown("Canvas/PopupMap"));
    EXPECT_FALSE(Shown("Canvas/PopupMap/Frame/ButtonClose"));
    Tap("Picture/Level_1");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupMap"));

    game::DataManager& data = *game::DataManager::Instance.get();
    data.GetOrCreateLevelData(1).wave =
        static_cast<int>(data.GetLevel(1)->wavesPlan.size());  // completed, and nothing unlocked
    popups.OpenMapAfterRewards();
    driver->Advance(1);
    ASSERT_TRUE(Shown("Canvas/PopupMap"));
    EXPECT_TRUE(Shown("Canvas/PopupMap/Frame/ButtonClose"));
    Tap("PopupMap/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupMap"));
}

}  // namespace
