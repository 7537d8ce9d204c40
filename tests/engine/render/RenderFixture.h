/*
 * Gives each render test its own offscreen display, Graphics and temporary art folder, and gathers
 * warnings and errors from the log. SetUp opens the first frame, so a test can draw at once with
 * pictures it writes through WriteArt. TearDown fails on errors still held, so a test that causes
 * one on purpose clears the list first.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "support/TempDir.h"

namespace rendertest {

/// An offscreen display and a Graphics over a fresh art folder, with the warnings of the test
/// collected instead of printed.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the display is made, to catch what is logged meanwhile; it captures this, so
        // it must not outlive the fixture.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        display =
            std::make_unique<engine::Display>(engine::DisplayOptions{"test", {540, 960}, true});
        graphics = std::make_unique<engine::Graphics>(*display, art.Path());
        graphics->BeginFrame();
    }
    void TearDown() override {
        // Graphics was built on the display, so it goes first, and the sink stays until both are
        // gone.
        graphics.reset();
        display.reset();
        engine::Log::SetSink({});
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void WriteArt(const std::string& name, const std::string& svg) {
        const auto path = art / (name + ".svg");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << svg;
    }
    /// A plain square picture of `size` SVG units in one colour.
    static std::string Square(int size, const std::string& colour, const std::string& extra = "") {
        const std::string s = std::to_string(size);
        // The extra text lands inside the root tag, so it has to begin with a space.
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
               "\" viewBox=\"0 0 " + s + " " + s + "\"" + extra + "><rect width=\"" + s +
               "\" height=\"" + s + "\" fill=\"" + colour + "\"/></svg>";
    }

    testsupport::TempDir art;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Graphics> graphics;
    std::vector<std::string> warnings, errors;
};

inline const glm::mat3x2 kIdentity({1, 0}, {0, 1}, {0, 0});

inline glm::mat3x2 Scaled(float scale, glm::vec2 at = {0, 0}) {
    return glm::mat3x2({scale, 0}, {0, scale}, at);
}

}  // namespace rendertest
