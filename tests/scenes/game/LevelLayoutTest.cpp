#include "scenes/game/LevelLayout.h"

#include "engine/core/Assets.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr const char* kLayout = R"({
  "theme": "snow",
  "ground": {"width": 40, "height": 60},
  "crafter": {"x": 0, "y": -2},
  "wall": {"radiusX": 6.5, "radiusY": 5.5, "sections": 12},
  "slots": [{"x": -2, "y": 1, "index": 1}, {"x": 2, "y": 1, "direction": "Right", "index": 2}]
})";

// Layouts read ahead on another thread load as they would have been read, and as often as they
// are loaded: the battle scene and the wall each load their level's. A broken one is refused with
// its reason at every load, although the files have gone by then; one that the folder does not
// hold is still missing.
TEST(LevelLayoutReadAhead, LayoutsLoadAsTheyWouldHaveBeenRead) {
    testsupport::TempDir root;
    std::filesystem::create_directories(root / "levels");
    std::ofstream(root / "levels/ahead_good.json") << kLayout;
    std::ofstream(root / "levels/ahead_broken.json") << "{";
    std::vector<std::string> errors;
    engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    const std::filesystem::path assets = engine::Assets::Root();
    engine::Assets::SetRoot(root.Path());
    engine::BackgroundJobs::SetLockstep(true);  // the reading is in by the first load
    LevelLayout::ReadAhead({"ahead_good", "ahead_broken", "ahead_missing"});

    const std::optional<LevelLayout> first = LevelLayout::Load("ahead_good");
    std::filesystem::remove_all(root / "levels");
    const std::optional<LevelLayout> again = LevelLayout::Load("ahead_good");
    EXPECT_FALSE(LevelLayout::Load("ahead_broken"));
    EXPECT_FALSE(LevelLayout::Load("ahead_broken"));
    EXPECT_FALSE(LevelLayout::Load("ahead_missing"));

    engine::BackgroundJobs::SetLockstep(false);
    engine::Assets::SetRoot(assets);
    engine::Log::SetSink({});
    for (const std::optional<LevelLayout>& layout : {first, again}) {
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->theme, "snow");
        EXPECT_EQ(layout->wallSections, 12);
        ASSERT_EQ(layout->slots.size(), 2u);
        EXPECT_TRUE(layout->slots[1].facesRight);
    }
    ASSERT_EQ(errors.size(), 3u);
    for (int i : {0, 1})
        EXPECT_TRUE(
            errors[i].starts_with("the level layout levels/ahead_broken.json cannot be read"))
            << errors[i];
    EXPECT_EQ(errors[2], "the level layout levels/ahead_missing.json is missing");
}

}  // namespace
}  // namespace scenes
