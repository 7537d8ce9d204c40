#include "Driver.h"
#include "engine/render/Graphics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A shot taken without every frame drawn before it shows the screen as a window would after a
// moment: every glyph and picture it draws is made at its own size, so drawing the same screen
// again makes none.
TEST(Shot, ShowsTheScreenWithEveryGlyphAndPictureMade) {
    testsupport::TempDir dir;
    app::Options options;
    options.dataDir = dir.Path().string();
    playtest::Driver driver(options);
    ASSERT_TRUE(driver.Run("wait 3")["ok"].get<bool>());
    const auto shot = dir / "field.png";
    ASSERT_TRUE(driver.Run("shot " + shot.string())["ok"].get<bool>());
    EXPECT_TRUE(std::filesystem::exists(shot));

    engine::Graphics& graphics = driver.host().graphics();
    const int made = graphics.Fonts().RasterCount() + graphics.Sprites().RasterCount();
    driver.host().Render();
    EXPECT_EQ(graphics.Fonts().RasterCount() + graphics.Sprites().RasterCount(), made);
    driver.Run("quit");
}

}  // namespace
