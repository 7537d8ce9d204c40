// siege: the real game at its worst. N mixed zombies kept alive, 16 towers of level 20 that never
// run dry, 20 workers, 6 drones, the battle interface, the whole field in view. After 2 s of
// warming up it measures 30 s of game time and prints one line of JSON. A frame is everything up
// to the finished vertex lists; only the graphics driver is left out. With --window it shows in a
// real window, a frame also takes the driver's drawing and presenting, and it adds the fps.
#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Events.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Bullet.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/drones/DronesManager.h"
#include "game/save/LevelData.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/workers/WorkerManager.h"
#include "game/world/GameManager.h"

#include "RunGuarded.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 120;      // 2 s
constexpr int kMeasuredFrames = 1800;   // 30 s
constexpr int kMaxWarmUpFrames = 1800;  // for the rasterising queued while loading
constexpr int kTowers = 16;
constexpr int kTowerLevel = 20;
constexpr int kWorkers = 20;
constexpr int kDrones = 6;
constexpr float kFieldOrthoSize = 22;  // the whole fort and the ring the zombies come from
// Zombies are kept on a ring around the crafter, as the spawner places them.
constexpr float kRingMin = 14, kRingMax = 22;

template <typename T>
std::vector<T*> InScene() {
    std::vector<T*> found;
    if (const engine::Scene* scene = engine::World::Get().activeScene())
        for (const engine::Object* root : scene->roots()) root->GetComponentsInChildren(found);
    return found;
}

void Step(app::GameHost& host) {
    host.Step(kFrame);
    engine::Input::BeginFrame();
}

// The towers of the siege, written into the level's record and set up as a saved level is.
void PlaceTowers() {
    auto& data = *game::DataManager::Instance.get();
    game::GameManager& gameManager = *game::GameManager::Instance.get();
    game::LevelData& level = data.GetOrCreateLevelData(data.data.currentMapLevel);
    level.buildings.erase(std::remove_if(level.buildings.begin(), level.buildings.end(),
                                         [](const game::LevelBuilding& b) {
                                             return b.nodeType.value_or("") == "Tower";
                                         }),
                          level.buildings.end());
    int placed = 0;
    for (const game::BuildingSlot* slot : gameManager.buildingSlots) {
        if (!slot || placed == kTowers) continue;
        level.buildings.emplace_back(std::string("Tower"), kTowerLevel,
                                     std::array<float, 3>{0, 0, 0}, 1e6f, slot->index);
        ++placed;
    }
    gameManager.SetupLevel();
}

void SpawnZombie(game::EnemyManager& enemies, int index) {
    static constexpr game::enemyTypes kinds[] = {
        game::enemyTypes::walk,    game::enemyTypes::crawl,   game::enemyTypes::big,
        game::enemyTypes::boss,    game::enemyTypes::bloober, game::enemyTypes::bomber,
        game::enemyTypes::shooter, game::enemyTypes::queen,   game::enemyTypes::insect};
    const float angle = engine::Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    const float radius = engine::Random::Range(kRingMin, kRingMax);
    game::EnemySpawn spawn;
    spawn.enemyType = kinds[index % std::size(kinds)];
    spawn.health = 400;
    spawn.speed = 1;
    spawn.position =
        enemies.crafterPosition + glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0);
    enemies.SpawnEnemyObject(spawn, nullptr);
}

// What the siege keeps up between frames: zombies topped up, towers full, the wall standing.
void KeepUp(game::EnemyManager& enemies, const std::vector<game::Tower*>& towers, int zombies,
            int& spawned) {
    for (int i = static_cast<int>(enemies.enemies.size()); i < zombies; ++i)
        SpawnZombie(enemies, spawned++);
    for (game::Tower* tower : towers) tower->bullets = tower->maxBullets;
    if (game::WallManager* wall = game::WallManager::Instance.get())
        wall->wallHealth = wall->maxWallHealth;
}

// One measured frame, in a function of its own so that a profiler can be told to count these
// frames alone (callgrind's --toggle-collect).
__attribute__((noinline)) void MeasuredFrame(app::GameHost& host) {
    Step(host);
    host.Render();
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * values.size())) - 1;
    return values[std::min(at, values.size() - 1)];
}

int Run(int argc, char** argv) {
    int zombies = 150;
    CLI::App cli{"siege: the frame cost of the game at its worst"};
    cli.add_option("--zombies", zombies, "Zombies kept alive")->check(CLI::Range(1, 5000));
    bool window = false;
    cli.add_flag("--window", window, "Shows it in a window and times whole frames");
    CLI11_PARSE(cli, argc, argv);

    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const auto folder =
        std::filesystem::temp_directory_path() / ("scrapwall-siege-" + std::to_string(::getpid()));
    app::Options options;
    options.dataDir = folder.string();
    options.seed = 7;
    try {
        app::GameHost host(options, !window);
        // Loading as the game loads, drawing each frame; then the pictures and characters that
        // the loading screen queued are rasterised a few milliseconds a frame, as in the game's
        // first seconds. The siege measures the battle after that.
        for (int i = 0;
             i < 600 && !(game::GameManager::Instance && game::GameManager::Instance->GameLoaded());
             ++i) {
            Step(host);
            host.Render();
        }
        for (int i = 0; i < kMaxWarmUpFrames && host.graphics().Prewarm().Left() > 0; ++i) {
            Step(host);
            host.Render();
        }
        if (!game::GameManager::Instance || !game::EnemyManager::Instance)
            throw std::runtime_error("the battle scene did not come up");
        PlaceTowers();
        game::WorkerManager::Instance->SpawnWorker(kWorkers, false);
        game::DronesManager::Instance->SpawnDrone(kDrones);
        game::EnemyManager& enemies = *game::EnemyManager::Instance.get();
        enemies.StartWave();
        if (engine::Camera* camera = engine::Camera::main())
            camera->orthographicSize = kFieldOrthoSize;

        const std::vector<game::Tower*> towers = InScene<game::Tower>();
        int spawned = 0;
        std::vector<double> frames;
        double zombieSum = 0, bulletSum = 0, quadSum = 0;
        int bulletSamples = 0;
        int drawCalls = 0;
        std::chrono::steady_clock::time_point measuring;
        for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
            if (frame == kWarmUpFrames) measuring = std::chrono::steady_clock::now();
            if (window) engine::PumpEvents(host.display());
            KeepUp(enemies, towers, zombies, spawned);
            const auto began = std::chrono::steady_clock::now();
            if (frame < kWarmUpFrames) {
                Step(host);
                host.Render();
            } else {
                MeasuredFrame(host);
            }
            if (window) host.Present();
            const double took =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began)
                    .count();
            if (frame < kWarmUpFrames) continue;
            frames.push_back(took);
            const engine::FrameStats stats = host.graphics().Stats();
            drawCalls = std::max(drawCalls, stats.drawCalls);
            quadSum += stats.quads;
            zombieSum += static_cast<double>(enemies.enemies.size());
            // Counting bullets walks the scene: a sample now and then gives the mean.
            if (frame % 30 == 0) {
                bulletSum += static_cast<double>(InScene<game::Bullet>().size());
                ++bulletSamples;
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - measuring).count();
        double sum = 0;
        for (const double f : frames) sum += f;
        const double count = static_cast<double>(frames.size());
        std::printf(
            "{\"frame_us\": %.1f, \"p99_us\": %.1f, \"max_us\": %.1f, \"draw_calls\": %d, "
            "\"zombies\": %.1f, \"bullets\": %.1f, \"quads\": %.0f",
            sum / count, Percentile(frames, 0.99), *std::max_element(frames.begin(), frames.end()),
            drawCalls, zombieSum / count, bulletSum / std::max(1, bulletSamples), quadSum / count);
        if (window) std::printf(", \"fps\": %.1f", count / seconds);
        std::printf("}\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "siege: %s\n", error.what());
        std::filesystem::remove_all(folder);
        return 1;
    }
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunGuarded("siege", [&] { return Run(argc, argv); });
}
