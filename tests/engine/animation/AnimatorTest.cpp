#include "engine/animation/Animator.h"

#include "../scene/WorldFixture.h"
#include "support/ReadAheadAssets.h"

#include <string>
#include <vector>

namespace enginetest {
namespace {

using engine::Animator;
using engine::Controller;
using engine::Object;

// A door: closed by default; "Open" swings it open (firing "Opened" at the end), "Close" (a
// bool) sends it through a closing clip whose end event hides it, as popups do.
const char* kDoor = R"({
  "parts": [{"name": "leaf"}],
  "clips": {
    "idle": {"length": 1, "loop": true, "events": [[0.5, "Tick"]]},
    "open": {"length": 0.25, "tracks": [{"part": "leaf", "property": "rotation", "keys": [[0, 0], [0.25, 90]]}],
             "events": [[0.25, "Opened"]]},
    "close": {"length": 0.15, "events": [[0.15, "Hide"]]}
  },
  "parameters": {"Open": "trigger", "Close": "bool", "Speed": "float"},
  "states": {"idle": {"clip": "idle"}, "open": {"clip": "open", "next": "idle"},
             "close": {"clip": "close"}},
  "default": "idle",
  "transitions": [{"from": "idle", "to": "open", "when": ["Open"]},
                  {"from": "*", "to": "close", "when": ["Close"]}]
})";

class Door : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view name) override {
        heard.emplace_back(name);
        if (name == "Hide") object().SetActive(false);
    }
};

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::World::BuildScope build;
        Object& root = scene().CreateObject("door");
        scene().CreateObject("leaf", &root);
        door = &root.AddComponent<Door>();
        animator = &root.AddComponent<Animator>();
        animator->SetController(
            std::make_shared<const Controller>(Controller::Parse("door", kDoor)));
    }
    Object& leaf() { return *door->object().Find("leaf"); }

    Door* door = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersAreConsumedAndClipsMoveTheirParts) {
    Step();
    animator->SetTrigger("Open");
    Step();
    EXPECT_EQ(animator->currentState(), "open");
    EXPECT_GT(leaf().localRotation(), 0);
    Step(30);
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_FLOAT_EQ(leaf().localRotation(), 0);  // back at rest outside the clip
    EXPECT_NE(std::find(door->heard.begin(), door->heard.end(), "Opened"), door->heard.end());
}

TEST_F(AnimatorTest, NoEventIsSkippedInALongStep) {
    Step();
    animator->SetTrigger("Open");
    door->heard.clear();
    Step(1, 0.3);  // passes the whole open clip and the first "Tick" of idle is not yet due
    EXPECT_EQ(door->heard, (std::vector<std::string>{"Opened"}));
    door->heard.clear();
    animator->Advance(3.0f);  // three passes of the looping idle clip
    EXPECT_EQ(door->heard, (std::vector<std::string>{"Tick", "Tick", "Tick"}));
}

TEST_F(AnimatorTest, ACloseEventCanDeactivateItsOwnObject) {
    Step();
    animator->SetBool("Close", true);
    Step(1, 0.3);
    EXPECT_FALSE(door->object().activeSelf());
    // Deactivation reset the state and the parameters, so it opens normally next time.
    door->object().SetActive(true);
    EXPECT_FALSE(animator->GetBool("Close"));
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(AnimatorTest, AnInactiveAnimatorIgnoresParameters) {
    door->object().SetActive(false);
    animator->SetBool("Close", true);
    animator->SetTrigger("Open");
    door->object().SetActive(true);
    Step(5);
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(AnimatorTest, TransitionsFollowEveryChangeOfParametersAndState) {
    // A walker: runs above half speed, walks below, stops on a bool from anywhere. Each row
    // changes at most one parameter, then one frame passes.
    const char* walker = R"({
      "clips": {"loop": {"length": 1, "loop": true}},
      "parameters": {"Speed": "float", "Stop": "bool", "Hop": "trigger"},
      "states": {"walk": {"clip": "loop"}, "run": {"clip": "loop"}, "stop": {"clip": "loop"},
                 "hop": {"clip": "loop"}},
      "default": "walk",
      "transitions": [{"from": "walk", "to": "run", "when": ["Speed>0.5"]},
                      {"from": "run", "to": "walk", "when": ["Speed<0.5"]},
                      {"from": "*", "to": "stop", "when": ["Stop"]},
                      {"from": "stop", "to": "walk", "when": ["!Stop"]},
                      {"from": "run", "to": "hop", "when": ["Hop"]}]
    })";
    animator->SetController(
        std::make_shared<const Controller>(Controller::Parse("walker", walker)));
    struct Row {
        const char* parameter;
        float value;
        const char* state;
    };
    const Row rows[] = {
        {"", 0, "walk"},
        {"Speed", 0.7f, "run"},
        {"", 0, "run"},
        {"Speed", 0.7f, "run"},
        {"Speed", 0.5f, "run"},
        {"Speed", 0.2f, "walk"},
        {"Stop", 1, "stop"},
        {"Speed", 0.9f, "stop"},
        {"Stop", 0, "walk"},
        // Speed held since before the stop: the new state is looked at afresh.
        {"", 0, "run"},
        {"Hop", 1, "hop"},
        {"", 0, "hop"},
        {"Speed", 0.1f, "hop"},
    };
    for (const Row& row : rows) {
        const std::string name = row.parameter;
        SCOPED_TRACE(name + " then " + row.state);
        if (name == "Speed") animator->SetFloat(name, row.value);
        if (name == "Stop") animator->SetBool(name, row.value != 0);
        if (name == "Hop") animator->SetTrigger(name);
        Step();
        EXPECT_EQ(animator->currentState(), row.state);
    }
    // Played by hand into a state whose way out already holds: it is taken in the next frame.
    animator->Play("run");
    Step();
    EXPECT_EQ(animator->currentState(), "walk");
}

TEST(Track, SamplesBlendBetweenTheKeysAroundTheTime) {
    engine::Track track;
    track.keys = {{0, 10}, {1, 20}, {1, 40}, {2, 0}, {4, 8}};
    struct Case {
        float time, value;
    };
    // Before the first key and after the last the ends hold; two keys at one time jump.
    const Case cases[] = {{-1, 10},   {0, 10}, {0.25f, 12.5f}, {0.999f, 19.99f}, {1, 40},
                          {1.5f, 20}, {2, 0},  {3, 4},         {4, 8},           {9, 8}};
    for (const Case& c : cases) EXPECT_NEAR(track.Sample(c.time), c.value, 1e-4f) << c.time;
    track.step = true;
    EXPECT_FLOAT_EQ(track.Sample(0.5f), 10);
    EXPECT_FLOAT_EQ(track.Sample(3.9f), 0);
    EXPECT_FLOAT_EQ(track.HeldKey(1).value, 40);
}

TEST_F(AnimatorTest, BrokenRigsAreRefusedWithAReason) {
    EXPECT_THROW(Controller::Parse("bad", "{"), std::runtime_error);
    EXPECT_THROW(Controller::Parse("bad", R"({"states": {"a": {"clip": "missing"}}})"),
                 std::runtime_error);
    EXPECT_THROW(Controller::Parse("bad", R"({"clips": {"c": {"length": 0}}, "states": {}})"),
                 std::runtime_error);
}

// Rigs read ahead on another thread load as they would have been read: a good one parsed, a
// broken one refused with its reason when it is loaded, once, even though the files have gone by
// then; a rig the folder does not hold is still missing.
TEST(ControllerReadAhead, RigsLoadAsTheyWouldHaveBeenRead) {
    testsupport::ReadAheadAssets folder("animations");
    folder.Write("ahead_door.rig.json", kDoor);
    folder.Write("ahead_broken.rig.json", "{");
    Controller::ReadAhead();

    const auto door = Controller::Load("ahead_door");
    folder.RemoveFiles();
    EXPECT_EQ(Controller::Load("ahead_broken"), nullptr);
    EXPECT_EQ(Controller::Load("ahead_broken"), nullptr);
    EXPECT_EQ(Controller::Load("ahead_missing"), nullptr);

    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->defaultState, "idle");
    EXPECT_EQ(door->states.size(), 3u);
    ASSERT_EQ(folder.errors.size(), 2u);
    EXPECT_TRUE(folder.errors[0].starts_with("the rig animations/ahead_broken.rig.json is broken"))
        << folder.errors[0];
    EXPECT_EQ(folder.errors[1], "the rig animations/ahead_missing.rig.json is missing");
}

}  // namespace
}  // namespace enginetest
