#include "scenes/game/LevelLayout.h"

#include "support/ReadAheadAssets.h"

#include <gtest/gtest.h>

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
    testsupport::ReadAheadAssets folder("levels");
    folder.Write("ahead_good.json", kLayout);
    folder.Write("ahead_broken.json", "{");
    LevelLayout::ReadAhead({"ahead_good", "ahead_broken", "ahead_missing"});

    const std::optional<LevelLayout> first = LevelLayout::Load("ahead_good");
    folder.RemoveFiles();
    const std::optional<LevelLayout> again = LevelLayout::Load("ahead_good");
    EXPECT_FALSE(LevelLayout::Load("ahead_broken"));
    EXPECT_FALSE(LevelLayout::Load("ahead_broken"));
    EXPECT_FALSE(LevelLayout::Load("ahead_missing"));

    for (const std::optional<LevelLayout>& layout : {first, again}) {
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->theme, "snow");
        EXPECT_EQ(layout->wallSections, 12);
        ASSERT_EQ(layout->slots.size(), 2u);
        EXPECT_TRUE(layout->slots[1].facesRight);
    }
    ASSERT_EQ(folder.errors.size(), 3u);
    for (int i : {0, 1})
        EXPECT_TRUE(folder.errors[i].starts_with(
            "the level layout levels/ahead_broken.json cannot be read"))
            << folder.errors[i];
    EXPECT_EQ(folder.errors[2], "the level layout levels/ahead_missing.json is missing");
}

}  // namespace
}  // namespace scenes
