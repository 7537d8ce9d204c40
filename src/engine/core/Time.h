#pragma once

#include <cstdint>

namespace engine {

/// The two clocks of a frame. Game time follows the time scale (the speed button, a frozen ad);
/// real time does not. One long stall counts as at most a third of a second, so that a hitch
/// never turns into a jump across the field.
class Time {
public:
    static constexpr double kMaxStep = 1.0 / 3.0;

    static float deltaTime() { return static_cast<float>(scaledStep); }
    static float unscaledDeltaTime() { return static_cast<float>(realStep); }
    /// Game seconds since start-up.
    static double time() { return scaledNow; }
    /// Real seconds since start-up.
    static double realtime() { return realNow; }
    static float timeScale() { return scale; }
    static void SetTimeScale(float value);
    static std::uint64_t frameCount() { return frame; }

    /// Called by the frame loop once a frame with the real seconds that passed.
    static void Advance(double realSeconds);
    /// Back to the state at start-up; used by tests and by playtest between runs.
    static void Reset();

private:
    static inline double scaledStep = 0, realStep = 0, scaledNow = 0, realNow = 0;
    static inline float scale = 1;
    static inline std::uint64_t frame = 0;
};

}  // namespace engine
