#include "Driver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/common/EventManager.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/services/SoundManager.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// The whole game on a save of its own, with the settings and the map opened by taps.
class MenusInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        Boot();
    }
    void TearDown() override {
        driver.reset();
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    void Boot() {
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 5;
        driver = std::make_unique<playtest::Driver>(options);
        driver->SkipTutorial();
        for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
        ASSERT_TRUE(Loaded());
        driver->Advance(3);
    }
    /// The player quits the game and starts it again.
    void Restart() {
        driver->Run("quit");
        driver.reset();
        Boot();
    }

    static bool Loaded() {
        const game::GameManager* game = game::GameManager::Instance.get();
        return game && game->gameLoaded;
    }
    static engine::Object* Find(const std::string& path) {
        return engine::World::Get().activeScene()->Find(path);
    }
    static bool Shown(const std::string& path) {
        const engine::Object* object = Find(path);
        return object && object->activeInHierarchy();
    }
    static game::SaveData& Save() { return game::DataManager::Instance->data; }
    /// A player past every lesson, whose taps the tutorial no longer steers.
    void PastTheLessons() {
        for (int step = 1; step <= 9; ++step) Save().doneTutorials.push_back(step);
        Restart();
    }
    void TapItem(const std::string& end) {
        const playtest::Driver::Json ui = driver->Ui();
        for (const auto& item : ui["items"]) {
            const std::string path = item["path"];
            if (path.ends_with(end)) {
                driver->Tap({item["x"].get<float>(), item["y"].get<float>()});
                driver->Advance(0.5);
                return;
            }
        }
        ADD_FAILURE() << "nothing to tap at " << end;
    }

    static constexpr const char* kSettings = "Canvas/PopupSettings/Frame/";
    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
};

TEST_F(MenusInTheGame, EverySettingTakesEffectAtOnceAndSurvivesARestart) {
    TapItem("TopBar/ButtonSettings");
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
    TapItem("RowLanguage/Dropdown");
    TapItem("Dropdown/List/Viewport/Content/Item 1");
    EXPECT_EQ(Save().currentLanguage.value_or(""), "de-DE");
    const auto* title = Find(std::string(kSettings) + "Ribbon/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text(), "Einstellungen");
    TapItem("PopupSettings/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupSettings"));

    Restart();
    EXPECT_FALSE(Save().allowSound);
    EXPECT_FALSE(Save().allowMusic);
    EXPECT_EQ(Save().performance, -1);
    EXPECT_TRUE(Save().disableTracking);
    EXPECT_EQ(Save().currentLanguage.value_or(""), "de-DE");
    TapItem("TopBar/ButtonSettings");
    for (const std::string& row : marks)
        EXPECT_FALSE(Shown(std::string(kSettings) + "Content/" + row + "/CheckBox/Check")) << row;
    TapItem("RowMusic/CheckBox");
    EXPECT_TRUE(Save().allowMusic);
    EXPECT_FALSE(game::SoundManager::Instance->musicNoSwarm->mute()) << "the calm track again";
}

TEST_F(MenusInTheGame, TheMapOpensAnUnlockedLevel) {
    Save().unlockedMapLevel = 2;
    PastTheLessons();
    game::EventManager::ExecuteEvent(game::EventManagerEnum::PROGRESSION_REFRESH);
    TapItem("LeftIdle/ButtonMap");
    ASSERT_TRUE(Shown("Canvas/PopupMap"));
    EXPECT_TRUE(Shown("Canvas/PopupMap/Frame/ButtonClose"));
    EXPECT_TRUE(Shown("Canvas/PopupMap/Frame/Picture/Level_3/ToolTip")) << "the first locked one";
    EXPECT_FALSE(Shown("Canvas/PopupMap/Frame/Picture/Level_4/ToolTip"));
    TapItem("Picture/Level_2");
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
    TapItem("Picture/Level_1");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupMap"));

    game::DataManager& data = *game::DataManager::Instance.get();
    data.GetOrCreateLevelData(1).wave =
        static_cast<int>(data.GetLevel(1)->wavesPlan.size());  // completed, and nothing unlocked
    popups.OpenMapAfterRewards();
    driver->Advance(1);
    ASSERT_TRUE(Shown("Canvas/PopupMap"));
    EXPECT_TRUE(Shown("Canvas/PopupMap/Frame/ButtonClose"));
    TapItem("PopupMap/Frame/ButtonClose");
    driver->Advance(1);
    EXPECT_FALSE(Shown("Canvas/PopupMap"));
}

}  // namespace
