#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

/// A fresh world with an empty active scene, stepped at 60 frames a second. Fails the test on
/// any error logged that the test did not expect.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::Log::ResetErrorCount();
        engine::World::Get().RegisterScene("Empty", [](engine::Scene&) {});
        engine::World::Get().LoadSceneNow("Empty");
    }
    void TearDown() override {
        engine::World::Reset();
        EXPECT_EQ(engine::Log::ErrorCount(), expectedErrors);
    }

    engine::World& world() { return engine::World::Get(); }
    engine::Scene& scene() { return *world().activeScene(); }
    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) world().Frame(seconds);
    }
    /// Steps until the given game seconds have passed.
    void Run(double seconds, double step = 1.0 / 60) {
        const double end = engine::Time::time() + seconds - 1e-9;
        while (engine::Time::time() < end) world().Frame(step);
    }

    int expectedErrors = 0;
    /// What recorders write; it outlives the world, which the fixture ends last.
    std::vector<std::string> events;
};

/// Records its life as a list of words.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* log, std::string tag = "")
        : log(log), tag(std::move(tag)) {}
    int CreationOrder() const override { return order; }
    int order = 0;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { log->push_back(tag.empty() ? what : tag + ":" + what); }

    std::vector<std::string>* log;
    std::string tag;
};

}  // namespace enginetest
