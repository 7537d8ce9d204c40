#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"

namespace widgettest {

/// A fresh world with one interface canvas on a 720x1280 pixel screen (one pixel a canvas
/// unit), and a pointer to press with. Fails on any error logged that the test did not expect.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Log::ResetErrorCount();
        engine::Camera::SetViewport({720, 1280});
        engine::World::Get().RegisterScene("Empty", [](engine::Scene&) {});
        engine::World::Get().LoadSceneNow("Empty");
        root = &scene().CreateObject("Canvas");
        root->AddComponent<engine::RectTransform>();
        canvas = &root->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::EventSystem::Reset();
        engine::Input::Reset();
        EXPECT_EQ(engine::Log::ErrorCount(), expectedErrors);
    }

    engine::Scene& scene() { return *engine::World::Get().activeScene(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::World::Get().Frame(1.0 / 60);
            engine::Input::BeginFrame();
        }
    }

    /// An object with a box of `size` whose top left is at `at` in its parent's box.
    engine::Object& Box(const std::string& name, engine::Object* parent, glm::vec2 at,
                        glm::vec2 size) {
        engine::Object& o = scene().CreateObject(name, parent ? parent : root);
        o.AddComponent<engine::RectTransform>().Place(at, size);
        return o;
    }
    /// A box with a picture the pointer stops on and a button that counts its clicks.
    engine::Button& CountingButton(const std::string& name, engine::Object* parent, glm::vec2 at,
                                   glm::vec2 size, int* clicks) {
        engine::Object& o = Box(name, parent, at, size);
        o.AddComponent<engine::Image>();
        auto& button = o.AddComponent<engine::Button>();
        button.onClick.push_back([clicks] { ++*clicks; });
        return button;
    }

    // The pointer, in screen pixels; each call is one frame.
    void PointerTo(glm::vec2 at) {
        engine::Input::MouseMoved(at);
        Step();
    }
    void PressAt(glm::vec2 at) {
        engine::Input::MouseMoved(at);
        engine::Input::MouseButton(0, true);
        Step();
    }
    void ReleaseAt(glm::vec2 at) {
        engine::Input::MouseMoved(at);
        engine::Input::MouseButton(0, false);
        Step();
    }
    void ClickAt(glm::vec2 at) {
        PressAt(at);
        ReleaseAt(at);
    }

    engine::Object* root = nullptr;
    engine::Canvas* canvas = nullptr;
    int expectedErrors = 0;
};

}  // namespace widgettest
