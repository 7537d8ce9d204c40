/*
 * Checks how coroutines started on a component are resumed, nested, stopped and freed as frames go
 * by. Ticker's routines write to `ticks` as they advance, so its size and values tell how far each
 * one got. StartRoutine runs a routine to its first wait at once; after that it moves on only
 * through Step, which counts frames, or Run, which counts game seconds.
 */
#include "WorldFixture.h"

#include "engine/core/Time.h"

namespace enginetest {
namespace {

using engine::Object;
using engine::Routine;
using engine::Seconds;

class Ticker : public engine::Component {
public:
    std::vector<double> ticks;

    Routine Tick(float interval, int count) {
        for (int i = 0; i < count; ++i) {
            // The tick is written before the wait, so a last wait follows the last tick. Tick(0.5,
            // 2) writes at 0 and 0.5 seconds but ends at about 1.0.
            ticks.push_back(engine::Time::time());
            co_await Seconds{interval};
        }
    }
    Routine DeactivateSelfAfter(float delay) {
        co_await Seconds{delay};
        object().SetActive(false);
        ticks.push_back(-1);  // still runs until it next waits
        co_await Seconds{1};
        ticks.push_back(-2);  // never reached
    }
    Routine StopSelf() {
        // This wait lets StartRoutine return first, so that the test has stored the handle in
        // `self` before it is used below.
        co_await engine::NextFrame();
        ticks.push_back(1);
        // Stopping does not cut off the code that is running: the body goes on to its next
        // co_await and is not resumed from there.
        StopRoutine(self);
        co_await Seconds{0};
        ticks.push_back(2);
    }
    Routine Parent() {
        ticks.push_back(0);
        co_await Tick(0.5f, 2);
        ticks.push_back(99);
    }
    engine::RoutineHandle self;
};

TEST_F(WorldTest, StartingARoutineRunsItToItsFirstWait) {
    auto& ticker = scene().CreateObject("t").AddComponent<Ticker>();
    ticker.StartRoutine(ticker.Tick(0.25f, 3));
    EXPECT_EQ(ticker.ticks.size(), 1u);
    Run(1.0);
    EXPECT_EQ(ticker.ticks.size(), 3u);
    // A wait ends on a frame, so it can last up to one frame longer than asked.
    EXPECT_NEAR(ticker.ticks[1] - ticker.ticks[0], 0.25, 1.0 / 60 + 1e-6);
}

TEST_F(WorldTest, AZeroWaitLastsUntilTheNextFrame) {
    auto& ticker = scene().CreateObject("t").AddComponent<Ticker>();
    ticker.StartRoutine(ticker.Tick(0, 5));
    // If a wait of zero counted as already over, all five ticks would be written here at once.
    EXPECT_EQ(ticker.ticks.size(), 1u);
    Step();
    EXPECT_EQ(ticker.ticks.size(), 2u);
}

TEST_F(WorldTest, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    auto& ticker = scene().CreateObject("t").AddComponent<Ticker>();
    ticker.StartRoutine(ticker.DeactivateSelfAfter(0.1f));
    Run(2.0);
    EXPECT_EQ(ticker.ticks, (std::vector<double>{-1}));
    // The routine is gone from the world's list, not merely left waiting for an object that is
    // inactive.
    EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(WorldTest, ARoutineThatStopsItself) {
    auto& ticker = scene().CreateObject("t").AddComponent<Ticker>();
    ticker.self = ticker.StartRoutine(ticker.StopSelf());
    Step(3);
    EXPECT_EQ(ticker.ticks, (std::vector<double>{1}));
    EXPECT_FALSE(ticker.self.IsRunning());
}

TEST_F(WorldTest, AnAwaitedRoutineRunsAsAStepOfItsCaller) {
    auto& ticker = scene().CreateObject("t").AddComponent<Ticker>();
    const auto handle = ticker.StartRoutine(ticker.Parent());
    Run(0.6);
    EXPECT_EQ(ticker.ticks.size(), 3u);  // 0, first tick, second tick
    // The second inner wait ends only at about 1.0 seconds. The next run reaches 1.1, which lets
    // the caller go on and write 99.
    EXPECT_TRUE(handle.IsRunning());
    Run(0.5);
    EXPECT_EQ(ticker.ticks.back(), 99);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(WorldTest, DisablingTheComponentKeepsItsRoutinesButDeactivationStopsThem) {
    auto& ticker = scene().CreateObject("t").AddComponent<Ticker>();
    ticker.StartRoutine(ticker.Tick(0.1f, 100));
    ticker.SetEnabled(false);
    Run(0.5);
    // The first half second shows that a disabled component's routine still ticks; the count is
    // then the mark that deactivation must not let it pass.
    const auto countWhileDisabled = ticker.ticks.size();
    EXPECT_GT(countWhileDisabled, 3u);
    ticker.object().SetActive(false);
    Run(0.5);
    EXPECT_EQ(ticker.ticks.size(), countWhileDisabled);
}

TEST_F(WorldTest, GameTimeWaitsFollowTheTimeScale) {
    auto& ticker = scene().CreateObject("t").AddComponent<Ticker>();
    engine::Time::SetTimeScale(0);
    ticker.StartRoutine(ticker.Tick(0.1f, 3));
    // Counted in frames because Run waits for game time to pass, and at a scale of 0 it would
    // never return.
    Step(60);
    EXPECT_EQ(ticker.ticks.size(), 1u);
    engine::Time::SetTimeScale(3);
    // Six frames at triple speed make 0.3 game seconds, enough for two waits of 0.1 even when each
    // is rounded up to a whole frame.
    Step(6);
    EXPECT_EQ(ticker.ticks.size(), 3u);
}

TEST_F(WorldTest, UnloadingASceneWithRoutinesPendingFreesThem) {
    world().RegisterScene("Next", [](engine::Scene&) {});
    auto& ticker = scene().CreateObject("t").AddComponent<Ticker>();
    const auto nested = ticker.StartRoutine(ticker.Parent());
    const auto plain = ticker.StartRoutine(ticker.Tick(1, 100));
    world().LoadScene("Next");
    // The load happens in this frame and takes the ticker with it, so from here on only the
    // handles are used. One routine was waiting inside another, which means both levels have to be
    // freed.
    Step();
    EXPECT_FALSE(nested.IsRunning());
    EXPECT_FALSE(plain.IsRunning());
    EXPECT_EQ(world().routines().Count(), 0u);
    // More frames, so that anything left behind would be resumed and show itself.
    Step(10);
}

}  // namespace
}  // namespace enginetest
