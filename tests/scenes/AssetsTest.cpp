// Every picture, rig, clip, sound and font that the game asks for by name is there: the whole game
// is started and drawn, every template is made, every rig and every sound field is walked, and
// any warning or error in the log fails the test with its line.

#include "engine/animation/Controller.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderers.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "game/data/Platform.h"
#include "game/drones/DronesManager.h"
#include "game/services/SoundManager.h"
#include "game/workers/WorkerManager.h"
#include "game/world/GameManager.h"
#include "platform/desktop/DesktopServices.h"
#include "scenes/Scenes.h"
#include "scenes/popups/UpgradeParts.h"
#include "scenes/templates/BulletTemplate.h"
#include "scenes/templates/CrafterTemplate.h"
#include "scenes/templates/DroneTemplate.h"
#include "scenes/templates/SlotTemplate.h"
#include "scenes/templates/TowerTemplate.h"
#include "scenes/templates/WallTemplate.h"
#include "scenes/templates/ZombieTemplate.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kFonts[] = {"Roboto:style=Black", "Noto Sans CJK SC:style=Bold"};
constexpr const char* kRigSuffix = ".rig.json";

// The interface's templates, copied into a panel of the interface.
const std::vector<std::string> kInterfaceTemplates{scenes::upgrades::kRowTemplate, "PowerupCell",
                                                   "PowerupIdleEntry"};

// Every template of the field that the game makes copies of; the ones named only inside their
// scene's code are spelled out.
std::vector<std::string> FieldTemplateNames() {
    // This list is kept by hand: a new field template is tried only once its name stands here.
    // Zombies are the exception, as they come from their own table below.
    std::vector<std::string> names{scenes::kCrafterTemplateName,
                                   scenes::kWallTemplate,
                                   game::WorkerManager::kWorkerTemplate,
                                   game::WorkerManager::kEpicWorkerTemplate,
                                   game::DronesManager::kDroneTemplate,
                                   scenes::kDroneBulletTemplate,
                                   scenes::kTowerTemplate,
                                   scenes::kSlotTemplate,
                                   scenes::kExplosionTemplate,
                                   scenes::kShooterBulletTemplate,
                                   scenes::kShooterSplashTemplate,
                                   scenes::kSkullTemplate,
                                   "NukeExplosion",
                                   "powerup_drums",
                                   "powerup_frenzy"};
    for (int tier = 1; tier <= 5; ++tier) names.push_back("Bullet_" + std::to_string(tier));
    for (const game::PoolTemplate& zombie : scenes::ZombieTemplates()) names.push_back(zombie.name);
    return names;
}

// Sets up the services, display and graphics that the game runs on, and gathers every warning and
// error in the log. TearDown turns each of them into a failure, which is why the tests can look a
// picture up and drop the result.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine's state is shared by the whole process, so what an earlier test left behind
        // is cleared before anything is built.
        engine::World::Reset();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Application::Reset();
        engine::Log::ResetErrorCount();
        // In place before the services, display and fonts are made, so that their complaints count
        // too. The line is only a view, hence the copy into a string.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) problems.emplace_back(line);
        });
        // Has to come before the art path is asked for below, since a path already handed out
        // would not follow a later change of root.
        if (const char* assets = std::getenv("SCRAPWALL_ASSETS")) engine::Assets::SetRoot(assets);
        engine::Random::Seed(1);

        platform::desktop::DesktopOptions options;
        options.dataDir = (dir / "data").string();
        options.backend = "";
        std::string problem;
        outside = platform::desktop::DesktopServices::Create(options, problem);
        ASSERT_TRUE(outside) << problem;
        // Only a bare pointer is handed over, here and to the screen below. The fixture stays the
        // owner, so TearDown takes both back before the objects go.
        game::Platform::Set(outside.get());

        engine::DisplayOptions displayOptions;
        displayOptions.size = {540, 960};
        displayOptions.offscreen = true;
        display = std::make_unique<engine::Display>(displayOptions);
        graphics = std::make_unique<engine::Graphics>(*display, engine::Assets::Path("art"));
        engine::Screen::Set(graphics.get());
        for (const char* font : kFonts) graphics->Fonts().Load(font);
        engine::Camera::SetViewport(display->DrawableSize());
        engine::Audio::Open();
        engine::World::Get().AddSystem(engine::World::Phase::Input, [this] { outside->Poll(); });
    }
    void TearDown() override {
        engine::World::Get().BroadcastQuit();
        engine::World::Reset();
        engine::Audio::Close();
        engine::Screen::Set(nullptr);
        game::Platform::Set(nullptr);
        // Taken off only after the world and the audio have closed, so that complaints made on the
        // way out still count. It must not stay longer, because it writes into this fixture.
        engine::Log::SetSink({});
        // One failure for each line, so that a single run names everything that is missing.
        for (const std::string& line : problems) ADD_FAILURE() << line;
    }

    // Each frame counts as a sixtieth of a second however long it really takes, so Step(120) is
    // two seconds of game time. Nothing is drawn here; that is left to Draw.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::World::Get().Frame(1.0 / 60);
            engine::Input::BeginFrame();
        }
    }
    // Pictures are looked up when first drawn; this looks up those of hidden screens and pieces
    // too.
    void FindEveryPicture() {
        for (engine::Object* root : engine::World::Get().AllRoots()) {
            std::vector<engine::Image*> images;
            root->GetComponentsInChildren(images, true);
            // An empty name means that no picture was set and is passed over. For the others the
            // lookup itself is the check, as a complaint about a missing one reaches the log.
            for (const engine::Image* image : images)
                if (!image->sprite().empty()) graphics->Sprites().Find(image->sprite());
            std::vector<engine::SpriteRenderer*> pictures;
            root->GetComponentsInChildren(pictures, true);
            for (const engine::SpriteRenderer* picture : pictures)
                if (!picture->sprite().empty()) graphics->Sprites().Find(picture->sprite());
        }
    }
    // The field goes in first and the interface after it, so that the interface lies on top.
    void Draw() {
        graphics->BeginFrame();
        engine::FieldRenderer::DrawAll(*graphics);
        engine::Canvas::DrawAll(*graphics);
        graphics->Finish();
        display->Clear({0, 0, 0, 255});
        graphics->Submit();
        display->Present();
    }
    // The game as a player starts it: the loading screen, then the battle scene once the data is
    // in.
    bool StartGame() {
        scenes::RegisterAll();
        engine::World::Get().LoadSceneNow("LoadingScreen");
        Draw();
        // The limit is in real time, not in frames: if the battle scene never comes, the loop
        // still ends after 20 seconds and the caller gets false.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            Step();
            const engine::Scene* scene = engine::World::Get().activeScene();
            if (scene && scene->name() == "Game") {
                // Two seconds of play let the new scene settle before its first drawing.
                Step(120);
                Draw();
                return true;
            }
        }
        return false;
    }

    // Members are destroyed in reverse order, and this order relies on it: the graphics go before
    // the display they were built on, and the folder goes after the services that were given a
    // path in it.
    testsupport::TempDir dir;
    std::unique_ptr<platform::desktop::DesktopServices> outside;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;
    std::vector<std::string> problems;
};

TEST_F(AssetsTest, TheGameAndEveryTemplateFindWhatTheyAskFor) {
    ASSERT_TRUE(StartGame()) << "the battle scene never came";
    engine::World& world = engine::World::Get();
    engine::Object* canvas = world.activeScene()->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // The assertions leave only this lambda, so one missing template does not keep the rest from
    // being tried.
    const auto copy = [&](const std::string& name, engine::Object* parent) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(world.HasTemplate(name));
        engine::Object* made = world.Instantiate(name, parent);
        ASSERT_NE(made, nullptr);
        made->SetActive(true);
    };
    for (const std::string& name : FieldTemplateNames()) copy(name, nullptr);
    // Interface pieces are put under the canvas, while the field's copies above have no parent.
    for (const std::string& name : kInterfaceTemplates) copy(name, canvas);
    // Half a second of frames lets the copies start up. Drawing then covers what can be seen, and
    // the search after it what is hidden.
    Step(30);
    Draw();
    FindEveryPicture();
    // The picture a zombie's gem reward shows is named by the game, not drawn by any template.
    const game::GameManager* game = game::GameManager::Instance.get();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->iconGems.empty()) << "a gem reward would show no picture";
    graphics->Sprites().Find(game->iconGems);
}

TEST_F(AssetsTest, EverySoundFieldHasItsClips) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(game::SoundManager::Instance);
    const game::SoundManager& sounds = *game::SoundManager::Instance.get();
    // An entry points to a member holding one clip, to a member holding a list of variants, or to
    // both; a null pointer means there is nothing of that sort to check. The expectations are not
    // fatal, so every silent field is named in one run.
    for (const auto& field : game::SoundManager::ClipFields()) {
        SCOPED_TRACE(std::string(field.name));
        if (field.clip) {
            EXPECT_NE(sounds.*field.clip, nullptr);
        }
        if (field.variants) {
            EXPECT_FALSE((sounds.*field.variants).empty());
        }
    }
}

// Reads the rigs straight from their folder without starting the game, so a rig that no scene uses
// is checked as well.
TEST_F(AssetsTest, EveryRigLoadsWithThePicturesOfItsParts) {
    int rigs = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(engine::Assets::Path("animations"))) {
        const std::string fileName = file.path().filename().string();
        if (!fileName.ends_with(kRigSuffix)) continue;
        // The loader wants the bare name: "walker.rig.json" has 15 characters, the suffix 9, and
        // the first 6 give "walker".
        const std::string name =
            fileName.substr(0, fileName.size() - std::string(kRigSuffix).size());
        SCOPED_TRACE(name);
        ++rigs;
        const auto rig = engine::Controller::Load(name);
        // Fatal, unlike the checks after it, because they all read through this pointer.
        ASSERT_NE(rig, nullptr);
        EXPECT_FALSE(rig->parts.empty());
        // Variants are looked up along with the part's own picture, since a fault in one would
        // otherwise show only when it is swapped in.
        for (const engine::RigPart& part : rig->parts) {
            if (!part.sprite.empty()) graphics->Sprites().Find(part.sprite);
            for (const std::string& variant : part.variants) graphics->Sprites().Find(variant);
        }
        // A rig may do without a default state, but one that is named must exist.
        if (!rig->defaultState.empty()) {
            EXPECT_NE(rig->FindState(rig->defaultState), nullptr);
        }
        for (const engine::AnimatorState& state : rig->states)
            EXPECT_NE(rig->FindClip(state.clip), nullptr) << state.name << " plays " << state.clip;
    }
    // Guards against a wrong or nearly empty folder, where the loop would have little to check and
    // the test would pass.
    EXPECT_GT(rigs, 40);
}

}  // namespace
