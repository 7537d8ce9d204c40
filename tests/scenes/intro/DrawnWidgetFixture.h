#pragma once

#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/WidgetFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace widgettest {

/// Widgets drawn with the game's own art and fonts through a real renderer with no window, one
/// pixel a canvas unit.
class DrawnWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        display =
            std::make_unique<engine::Display>(engine::DisplayOptions{"test", {720, 1280}, true});
        const char* assets = std::getenv("SCRAPWALL_ASSETS");
        graphics = std::make_unique<engine::Graphics>(
            *display, std::filesystem::path(assets ? assets : "assets") / "art");
    }
    void TearDown() override {
        graphics.reset();
        display.reset();
        WidgetTest::TearDown();
    }
    /// Lays out and draws one frame.
    void Draw() {
        Step();
        graphics->BeginFrame();
        engine::Canvas::DrawAll(*graphics);
        graphics->Finish();
    }

    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;
};

}  // namespace widgettest
