/*
 * Checks when a world calls its components' hooks (create, enable, start, update, disable,
 * destroy) and what becomes of objects around those calls. The tests build small trees in the
 * fixture's empty scene, step frames by hand, and compare either the words Recorder components
 * append to the shared `events` list or values kept by component types local to a test. A test
 * that provokes logged errors sets expectedErrors, which the fixture compares with the real count
 * at teardown, after the world is reset.
 */
#include "WorldFixture.h"

namespace enginetest {
namespace {

using engine::Object;
using Log = std::vector<std::string>;

TEST_F(WorldTest, BuildCreatesManagersFirstAndEnablesAfterward) {
    Log& log = events;
    {
        // While this scope is open no hook runs, which is why the log is still empty at the end of
        // the block. Closing it creates the components sorted by CreationOrder: m at -10 goes
        // first, then a and h, both at 0, in the order they were added.
        engine::World::BuildScope build;
        Object& a = scene().CreateObject("a");
        a.AddComponent<Recorder>(&log, "a");
        Object& m = scene().CreateObject("manager");
        // The order is set only after AddComponent has returned. It still counts because creation
        // is held back until the scope closes.
        m.AddComponent<Recorder>(&log, "m").order = -10;
        Object& hidden = scene().CreateObject("hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>(&log, "h");
        EXPECT_TRUE(log.empty());
    }
    // The component on the inactive object is created but not enabled. The creates are all done
    // before the first enable, and Start waits for the first frame.
    EXPECT_EQ(log, (Log{"m:create", "a:create", "h:create", "m:enable", "a:enable"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (Log{"m:start", "a:start"}));
}

TEST_F(WorldTest, EnableAndDisableRunAfterTheWholeSubtreeIsMarked) {
    Object& parent = scene().CreateObject("parent");
    Object& child = scene().CreateObject("child", &parent);
    struct Probe : engine::Component {
        Object* other = nullptr;
        std::vector<bool> seen;
        void OnDisable() override { seen.push_back(other->activeInHierarchy()); }
        void OnEnable() override { seen.push_back(other->activeInHierarchy()); }
    };
    Probe* probe;
    {
        engine::World::BuildScope build;
        probe = &parent.AddComponent<Probe>();
        probe->other = &child;
    }
    // Closing the build scope enabled the probe and so recorded a value already. Dropping it
    // leaves just the two from the switches below.
    probe->seen.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    // In OnDisable the child already counts as inactive, though only its parent was switched off,
    // and in OnEnable it counts as active again. Hooks called while the flags were still being
    // passed down would see the old values.
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true}));
}

// Objects switched on and off by another component's update: nothing is skipped or run twice,
// and one enabled during the pass is updated from the next frame on.
TEST_F(WorldTest, ObjectsToggledDuringAnUpdate) {
    struct Counter : engine::Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    struct Toggler : engine::Component {
        Object* before = nullptr;
        Object* after = nullptr;
        int frame = 0;
        void Update() override {
            ++frame;
            if (frame == 2) {
                // The toggler updates between a and b. In frame 2, b goes off before its turn and
                // stays at 1, while a, already updated, goes off and on and must not get a second
                // turn, so it stands at 2.
                after->SetActive(false);
                before->SetActive(false);
                before->SetActive(true);
            }
            // Switched on in frame 3, b waits for frame 4 to update, which is why its count only
            // then goes from 1 to 2.
            if (frame == 3) after->SetActive(true);
        }
    };
    auto& a = scene().CreateObject("a").AddComponent<Counter>();
    auto& toggler = scene().CreateObject("toggler").AddComponent<Toggler>();
    auto& b = scene().CreateObject("b").AddComponent<Counter>();
    toggler.before = &a.object();
    toggler.after = &b.object();
    const std::vector<std::pair<int, int>> expected{{1, 1}, {2, 1}, {3, 1}, {4, 2}};
    for (const auto& [countA, countB] : expected) {
        Step();
        EXPECT_EQ(a.updates, countA);
        EXPECT_EQ(b.updates, countB);
    }
}

TEST_F(WorldTest, DestroyedObjectsAreFreedBetweenFramesAndHandlesGoNull) {
    Log& log = events;
    Object& o = scene().CreateObject("doomed");
    o.AddComponent<Recorder>(&log);
    const engine::Handle<Object> handle = o.handle();
    world().Destroy(o);
    EXPECT_FALSE(handle);
    // The hooks run and the handle goes null inside Destroy itself; the object leaves the scene's
    // count with the next frame. There is no "start" because no frame passed between creation and
    // destruction.
    EXPECT_EQ(log, (Log{"create", "enable", "disable", "destroy"}));
    Step();
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(WorldTest, PersistentObjectsSurviveALoad) {
    world().RegisterScene("Other", [](engine::Scene& s) { s.CreateObject("fresh"); });
    Object& kept = scene().CreateObject("kept");
    Object& lost = scene().CreateObject("lost");
    world().KeepAcrossLoads(kept);
    const auto keptHandle = kept.handle();
    // Handles are taken before the load because the reference to the lost object must not be used
    // once its scene is gone.
    const auto lostHandle = lost.handle();
    const auto load = world().LoadSceneAsync("Other");
    EXPECT_FALSE(load->isDone);
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world().activeScene()->name(), "Other");
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(lostHandle);
    EXPECT_NE(world().activeScene()->Find("fresh"), nullptr);
}

TEST_F(WorldTest, TemplatesBuildFullyBeforeTheirComponentsAreCreated) {
    Log& log = events;
    // If each AddComponent in the builder ran its hooks at once, root:enable would be logged
    // before child:create.
    world().RegisterTemplate("Pair", [&log](engine::Scene& s, Object* parent) -> Object& {
        Object& root = s.CreateObject("Pair", parent);
        root.AddComponent<Recorder>(&log, "root");
        s.CreateObject("Child", &root).AddComponent<Recorder>(&log, "child");
        return root;
    });
    Object* made = world().Instantiate("Pair");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(log, (Log{"root:create", "child:create", "root:enable", "child:enable"}));
    EXPECT_NE(made->Find("Child"), nullptr);
    // An unknown name gives null and logs one error, which the next line declares.
    EXPECT_EQ(world().Instantiate("Missing"), nullptr);
    expectedErrors = 1;
}

TEST_F(WorldTest, TransformsComposeThroughTheHierarchy) {
    Object& parent = scene().CreateObject("parent");
    Object& child = scene().CreateObject("child", &parent);
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    child.SetLocalPosition({1, 0, 0.5f});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved to
    // (10, 2). Depth is only added, 1 + 0.5, and takes no part in the scaling.
    EXPECT_NEAR(child.position().x, 10, 1e-5);
    EXPECT_NEAR(child.position().y, 2, 1e-5);
    EXPECT_NEAR(child.position().z, 1.5, 1e-5);
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.position().x, 0, 1e-5);
    EXPECT_NEAR(child.position().y, 0, 1e-5);
    // Passing true keeps the object where it is in the world, so the parent's 90 degrees must pass
    // into the child's own rotation.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.localPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.rotation(), 90, 1e-4);
}

TEST_F(WorldTest, AnExceptionInAnUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : engine::Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    // Made first, so it throws before the counter has its turn. It also stays in the update list
    // after failing: three frames log three errors.
    scene().CreateObject("bad").AddComponent<Thrower>();
    auto& counter = scene().CreateObject("good").AddComponent<Counter>();
    Step(3);
    EXPECT_EQ(counter.updates, 3);
    expectedErrors = 3;
}

}  // namespace
}  // namespace enginetest
