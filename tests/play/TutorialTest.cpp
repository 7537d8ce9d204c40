#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/tutorial/TutorialManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "support/TempDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::TutorialManager;

// Seconds from the start of the game until a lesson of the level's start is on screen.
constexpr double kFirstLesson = 6;

// Words of the interface that the lessons must not hide.
constexpr const char* kStartWords = "ButtonStartContainer/ButtonStartWave/Label";
constexpr const char* kNextWave = "ButtonStartContainer/NextWave";
constexpr const char* kWallBarWords = "WallHealth/Text";
constexpr const char* kArmoryWords = "LeftMenu/ButtonUpgradeWorkers/Label";

TutorialManager& Tutorial() {
    return *TutorialManager::Instance.get();
}

std::vector<int> Done() {
    return game::DataManager::Instance.get()->data.doneTutorials;
}

engine::Camera& Camera() {
    return *game::GameManager::Instance.get()->mainCamera;
}

// Where the arrow's tip is on the screen; none while it is hidden.
std::optional<glm::vec2> ArrowTip() {
    const engine::Object* arrow = Tutorial().tutorialArrow;
    if (!arrow || !arrow->activeInHierarchy()) return std::nullopt;
    return arrow->GetComponent<engine::RectTransform>()->ScreenPosition();
}

// The start-wave arrow points at the button, a fixed way below the middle of the top edge of the
// container that holds the button and the wave number over it.
void ExpectArrowOnStartButton() {
    const engine::Object* target = Tutorial().target.get();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->name(), "ButtonStartContainer");
    const auto* rect = target->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(rect);
    const auto corners = rect->ScreenCorners();  // top left, top right, bottom right, bottom left
    const float scale = (corners[3].y - corners[0].y) / rect->size().y;
    const glm::vec2 tip = *ArrowTip();
    EXPECT_NEAR(tip.x, (corners[0].x + corners[1].x) / 2, 1);
    EXPECT_NEAR(tip.y, corners[0].y - TutorialManager::StartWaveArrowMargin * scale, 1);
}

using Quad = std::array<glm::vec2, 4>;  // corners on the screen, in order around

Quad CornersOf(const engine::Object& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenCorners();
}

// Where a text widget's words lie on the screen, which may be less than its box.
Quad WordsOf(const engine::Object& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const auto* text = object.GetComponent<engine::Text>();
    const Quad box = rect->ScreenCorners();
    if (!text) return box;
    const engine::Rect& words = text->layout().bounds;
    const auto at = [&](float x, float y) {
        return box[0] + (box[1] - box[0]) * (x / rect->size().x) +
               (box[3] - box[0]) * (y / rect->size().y);
    };
    return {at(words.x, words.y), at(words.x + words.w, words.y),
            at(words.x + words.w, words.y + words.h), at(words.x, words.y + words.h)};
}

// Two convex outlines overlap unless some edge of one has the other wholly on its far side; a
// pixel's touch does not count.
bool Overlap(const Quad& a, const Quad& b) {
    for (const Quad* quad : {&a, &b})
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 edge = (*quad)[(i + 1) % 4] - (*quad)[i];
            const glm::vec2 axis = glm::normalize(glm::vec2{-edge.y, edge.x});
            float lowA = INFINITY, highA = -INFINITY, lowB = INFINITY, highB = -INFINITY;
            for (const glm::vec2 p : a) {
                lowA = std::min(lowA, glm::dot(p, axis));
                highA = std::max(highA, glm::dot(p, axis));
            }
            for (const glm::vec2 p : b) {
                lowB = std::min(lowB, glm::dot(p, axis));
                highB = std::max(highB, glm::dot(p, axis));
            }
            if (highA <= lowB + 1 || highB <= lowA + 1) return false;
        }
    return true;
}

engine::Object& Hud(const std::string& path) {
    engine::Object* found = engine::World::Get().activeScene()->Find("Canvas/" + path);
    EXPECT_TRUE(found) << path;
    return found ? *found : *Tutorial().tutorialContainer;
}

// A player who only follows the tutorial: taps where the arrow points or the next button,
// and drags the way the arrow slides.
class TutorialPlayer {
public:
    explicit TutorialPlayer(const testsupport::TempDir& dir, int height = 960) {
        options.dataDir = dir.Path().string();
        options.seed = 7;
        options.height = height;
        driver.emplace(options);
    }
    ~TutorialPlayer() { driver->Run("quit"); }

    playtest::Driver& operator*() { return *driver; }
    playtest::Driver* operator->() { return &*driver; }

    static bool Shows(int step) { return TutorialManager::Instance && Tutorial().curStep == step; }

    // Waits, a little at a time, until the lesson is on screen.
    bool WaitForStep(int step, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (Shows(step)) return true;
            driver->Advance(0.25);
        }
        return Shows(step);
    }

    // The arrow's tip lies on its target: inside a widget, or on a building of the field.
    void ExpectArrowOnTarget() {
        const auto tip = ArrowTip();
        ASSERT_TRUE(tip) << "step " << Tutorial().curStep << " shows no arrow";
        const engine::Object* target = Tutorial().target.get();
        ASSERT_TRUE(target);
        if (const auto* rect = target->GetComponent<engine::RectTransform>()) {
            const auto corners = rect->ScreenCorners();
            EXPECT_GE(tip->x, corners[0].x - 1);
            EXPECT_LE(tip->x, corners[2].x + 1);
            EXPECT_GE(tip->y, corners[0].y - 1);
            EXPECT_LE(tip->y, corners[2].y + 1);
        } else {
            const glm::vec2 at = Camera().WorldToScreenPoint(target->position());
            EXPECT_NEAR(tip->x, at.x, 2);
            EXPECT_NEAR(tip->y, at.y, 2);
        }
        EXPECT_GE(tip->x, 0);
        EXPECT_LE(tip->x, options.width);
        EXPECT_GE(tip->y, 0);
        EXPECT_LE(tip->y, options.height);
    }

    void TapArrow() { driver->Tap(*ArrowTip()); }

    // The lesson's box and next button leave the target and the interface's words named here in
    // view, and the arrow leaves those words readable.
    static void ExpectInView(const std::vector<std::string>& words) {
        std::vector<std::pair<std::string, Quad>> covers{
            {"the box", CornersOf(*Tutorial().tutorialContainer)}};
        if (Tutorial().buttonNext->activeInHierarchy())
            covers.emplace_back("the next button", CornersOf(*Tutorial().buttonNext));
        const engine::Object* target = Tutorial().target.get();
        if (target && target->GetComponent<engine::RectTransform>()) {
            for (const auto& [name, quad] : covers)
                EXPECT_FALSE(Overlap(quad, CornersOf(*target)))
                    << name << " covers the target of step " << Tutorial().curStep;
        }
        if (ArrowTip())
            covers.emplace_back("the arrow",
                                CornersOf(*Tutorial().tutorialArrow->FindChild("TutorialArrow")));
        for (const std::string& path : words)
            for (const auto& [name, quad] : covers)
                EXPECT_FALSE(Overlap(quad, WordsOf(Hud(path))))
                    << name << " covers " << path << " in step " << Tutorial().curStep;
    }

    // The won wave's rewards and news cover the lesson until they are taken, as any player does.
    void ClaimRewards() {
        for (int round = 0; round < 6; ++round) {
            driver->Advance(1);
            if (Tutorial().tutorialGroup->alpha > 0) return;
            if (!driver->Run("tap ButtonClaim")["ok"].get<bool>()) driver->Run("tap ButtonOk");
        }
    }

    // A picture of the lesson on screen, when SCRAPWALL_TUTORIAL_SHOTS names a folder for them.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("SCRAPWALL_TUTORIAL_SHOTS"))
            driver->Run(fmt::format("shot {}/{}_{}.png", folder, options.height, name));
    }

    void TapNext() {
        ASSERT_TRUE(Tutorial().buttonNext->activeInHierarchy());
        driver->Tap(Tutorial().buttonNext->GetComponent<engine::RectTransform>()->ScreenPosition());
    }

    // Step 1: build where the arrow points until the lesson moves on.
    void BuildWhereTheArrowPoints() {
        for (int built = 0; built < 9 && Tutorial().curStep == 1; ++built) {
            ExpectArrowOnTarget();
            TapArrow();
            driver->Advance(0.5);
        }
    }

    // Step 4: the arrow rests on one tower, then slides onto the other; drag the same way.
    void DragTheWayTheArrowSlides() {
        const auto from = ArrowTip();
        ASSERT_TRUE(from);
        driver->Advance(2.0);
        const auto to = ArrowTip();
        ASSERT_TRUE(to);
        EXPECT_GT(glm::distance(*from, *to), 10);
        driver->Drag(*from, *to);
    }

    app::Options options;
    std::optional<playtest::Driver> driver;
};

bool Contains(const std::vector<int>& list, int step) {
    return std::find(list.begin(), list.end(), step) != list.end();
}

// Plays the wave out; the victory menu at its end is claimed, as any player does.
bool WaveOver(playtest::Driver& driver, double seconds) {
    for (double waited = 0; waited < seconds; waited += 1) {
        if (!game::EnemyManager::Instance.get()->waveActive) return true;
        driver.Advance(1);
        if (driver.Ui().dump().find("PopupRewardMenu") == std::string::npos) continue;
        driver.Advance(1);  // the menu has come up
        driver.Run("tap PopupRewardMenu/Frame/Content/ButtonClaim");
    }
    return false;
}

// The first game, led by the arrow and the next button alone, at both screen shapes.
class FirstGame : public testing::TestWithParam<int> {};

TEST_P(FirstGame, TheArrowAndTheNextButtonLeadThroughEveryLesson) {
    engine::Log::ResetErrorCount();
    testsupport::TempDir dir;
    TutorialPlayer player(dir, GetParam());

    ASSERT_TRUE(player.WaitForStep(1, kFirstLesson));
    EXPECT_TRUE(Tutorial().tutorialMode);
    player.Shot("step1");
    player.BuildWhereTheArrowPoints();

    ASSERT_TRUE(player.WaitForStep(2, 30));
    EXPECT_FALSE(ArrowTip());
    player.Shot("step2");
    player.TapNext();

    ASSERT_TRUE(player.WaitForStep(4, 1));
    player.Shot("step4");
    player.DragTheWayTheArrowSlides();

    ASSERT_TRUE(player.WaitForStep(5, 1));
    // The merge made a new tower level: its news covers the lesson until it is closed.
    player->Advance(0.5);
    player.Shot("step4_news");
    EXPECT_EQ(Tutorial().tutorialGroup->alpha, 0);
    (*player).Run("tap ButtonClaim");
    player->Advance(1);
    player.Shot("step5");
    player.ExpectArrowOnTarget();
    ExpectArrowOnStartButton();
    // Up from below, the arrow hides the wall's bar instead, which this lesson is not about.
    TutorialPlayer::ExpectInView({kStartWords, kNextWave});
    player.TapArrow();
    EXPECT_TRUE(game::EnemyManager::Instance.get()->waveActive);
    EXPECT_FALSE(Tutorial().tutorialMode);
    player->Advance(3);
    player.Shot("wave");
    ASSERT_TRUE(WaveOver(*player, 400));

    ASSERT_TRUE(player.WaitForStep(6, 15));
    player.ClaimRewards();
    player.Shot("step6");
    player.ExpectArrowOnTarget();
    TutorialPlayer::ExpectInView({kArmoryWords, kWallBarWords});
    player.TapArrow();
    EXPECT_EQ(Done(), (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(Tutorial().curStep, 0);
    EXPECT_FALSE(Tutorial().tutorialMode);
    player->Advance(1);
    (*player).Run("tap UpgradeMenu/Frame/ButtonClose");

    // Later hints: the wall's bar, then the power-up bar after the next wave.
    ASSERT_TRUE(player.WaitForStep(8, 5));
    player->Advance(0.5);
    player.Shot("step8");
    player.ExpectArrowOnTarget();
    TutorialPlayer::ExpectInView({kStartWords, kNextWave, kWallBarWords});
    player.TapArrow();
    EXPECT_TRUE(Contains(Done(), 8));
    player->Advance(1);
    (*player).Run("tap UpgradeWall/Frame/ButtonClose");
    player->Advance(1);
    ASSERT_TRUE((*player).Run("tap ButtonStartWave")["ok"].get<bool>());
    player->Advance(1);
    ASSERT_TRUE(WaveOver(*player, 400));
    ASSERT_TRUE(player.WaitForStep(7, 6));
    player.ClaimRewards();
    player.Shot("step7");
    TutorialPlayer::ExpectInView({kStartWords, kNextWave, kWallBarWords});
    player.TapNext();
    EXPECT_EQ(Done(), (std::vector<int>{1, 2, 4, 5, 6, 8, 7}));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, FirstGame, testing::Values(960, 1260),
                         [](const auto& info) { return info.param == 960 ? "Tall" : "Taller"; });

// Quitting at any lesson and coming back leaves a way on: the lesson shows again, or the next.
TEST(Tutorial, QuittingAtALessonAndComingBackLeavesAWayOn) {
    testsupport::TempDir dir;
    {
        TutorialPlayer player(dir);
        ASSERT_TRUE(player.WaitForStep(1, kFirstLesson));
        player.TapArrow();
        player->Advance(1);
    }
    {
        TutorialPlayer player(dir);
        ASSERT_TRUE(player.WaitForStep(1, kFirstLesson));
        player.ExpectArrowOnTarget();
        player.BuildWhereTheArrowPoints();
        ASSERT_TRUE(player.WaitForStep(2, 30));
    }
    {
        TutorialPlayer player(dir);
        // Five towers stand, so the first lesson is over even if it was not saved as learnt.
        ASSERT_TRUE(player.WaitForStep(2, kFirstLesson + 3));
        player.TapNext();
        ASSERT_TRUE(player.WaitForStep(4, 1));
    }
    {
        TutorialPlayer player(dir);
        ASSERT_TRUE(player.WaitForStep(4, kFirstLesson));
        player.DragTheWayTheArrowSlides();
        ASSERT_TRUE(player.WaitForStep(5, 1));
    }
    {
        // Back after the merge: the start-up counts the start-wave lesson as learnt, so the
        // last lesson comes at once and frees the start button.
        TutorialPlayer player(dir);
        ASSERT_TRUE(player.WaitForStep(6, kFirstLesson));
        player->Advance(0.5);
        player.Shot("restart_step6");
        player.ExpectArrowOnTarget();
        player.TapArrow();
        EXPECT_TRUE(Contains(Done(), 6));
        EXPECT_FALSE(Tutorial().tutorialMode);
    }
}

// Coins spent elsewhere before the towers are built: the first lesson lets go instead of
// waiting for coins that only a wave brings.
TEST(Tutorial, SpendingEveryCoinDoesNotStallTheFirstLesson) {
    testsupport::TempDir dir;
    TutorialPlayer player(dir);
    ASSERT_TRUE(player.WaitForStep(1, kFirstLesson));
    player.TapArrow();
    player->Advance(0.5);
    game::DataManager::Instance.get()->data.money = 10;
    ASSERT_TRUE(player.WaitForStep(2, 5));
    player.TapNext();
    // One tower cannot be merged and none can be bought: the merge lesson lets go as well.
    ASSERT_TRUE(player.WaitForStep(5, 3));
    player->Advance(5);  // the one tower is built, and the start button can be pressed
    player.Shot("spent_step5");
    player.TapArrow();
    EXPECT_TRUE(game::EnemyManager::Instance.get()->waveActive);
}

}  // namespace
