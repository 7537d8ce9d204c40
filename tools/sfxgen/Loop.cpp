#include "Loop.h"

#include <array>
#include <cmath>

namespace sfxgen {

namespace {

constexpr int kBeatsPerBar = 4;

// A room built from parallel damped combs feeding two diffusing all-passes. Each channel uses
// its own set of lengths (prime-ish, in samples) so the two sides differ and the sound is wide.
class Room {
public:
    explicit Room(int spread) {
        constexpr std::array<size_t, 4> kCombs{1423, 1559, 1693, 1811};
        constexpr std::array<size_t, 2> kPasses{347, 563};
        for (size_t i = 0; i < kCombs.size(); ++i) {
            combs[i].assign(kCombs[i] + static_cast<size_t>(spread), 0.0f);
        }
        for (size_t i = 0; i < kPasses.size(); ++i) {
            passes[i].assign(kPasses[i] + static_cast<size_t>(spread / 3), 0.0f);
        }
    }

    float Next(float in) {
        float sum = 0;
        for (size_t i = 0; i < combs.size(); ++i) {
            Samples& line = combs[i];
            float out = line[combPositions[i]];
            damped[i] = out * (1 - kDamping) + damped[i] * kDamping;
            line[combPositions[i]] = in + damped[i] * kFeedback;
            combPositions[i] = (combPositions[i] + 1) % line.size();
            sum += out;
        }
        for (size_t i = 0; i < passes.size(); ++i) {
            Samples& line = passes[i];
            float delayed = line[passPositions[i]];
            line[passPositions[i]] = sum + delayed * 0.5f;
            sum = delayed - sum;
            passPositions[i] = (passPositions[i] + 1) % line.size();
        }
        return sum * 0.25f;
    }

private:
    static constexpr float kFeedback = 0.8f;
    static constexpr float kDamping = 0.3f;
    std::array<Samples, 4> combs;
    std::array<float, 4> damped{};
    std::array<size_t, 4> combPositions{};
    std::array<Samples, 2> passes;
    std::array<size_t, 2> passPositions{};
};

// Runs an effect twice around the loop and keeps the second lap: by then the effect holds the
// tail of the loop's own end, exactly what it would hold when the loop comes round in the game.
template <typename Effect>
Samples AroundTheLoop(const Samples& in, Effect effect) {
    Samples out(in.size());
    for (int lap = 0; lap < 2; ++lap) {
        for (size_t i = 0; i < in.size(); ++i) out[i] = effect(in[i], i);
    }
    return out;
}

}  // namespace

Loop::Loop(float beatsPerMinute, int bars)
    : secondsPerBeat(60 / beatsPerMinute),
      bars(bars),
      length(SamplesFor(secondsPerBeat * kBeatsPerBar * static_cast<float>(bars))),
      left(length),
      right(length),
      room(length),
      echoSend(length) {}

float Loop::TimeOf(int bar, float beat) const {
    return secondsPerBeat * (static_cast<float>(bar * kBeatsPerBar) + beat);
}

void Loop::Mix(const Samples& note, float time, float pan, float reverb, float echo) {
    float angle = (pan + 1) * kPi / 4;
    float toLeft = std::cos(angle);
    float toRight = std::sin(angle);
    size_t start = SamplesFor(time) % length;
    for (size_t i = 0; i < note.size(); ++i) {
        size_t at = (start + i) % length;
        left[at] += note[i] * toLeft;
        right[at] += note[i] * toRight;
        room[at] += note[i] * reverb;
        echoSend[at] += note[i] * echo;
    }
}

void Loop::SetEcho(float beats, float feedback) {
    echoBeats = beats;
    echoFeedback = feedback;
}

Samples Loop::Render() const {
    size_t delay = SamplesFor(echoBeats * secondsPerBeat);
    Samples repeats = AroundTheLoop(echoSend, [&, out = Samples(length)](float, size_t i) mutable {
        // Each repeat feeds the next, one delay later, around the loop.
        size_t from = (i + length - delay % length) % length;
        out[i] = echoSend[from] + out[from] * echoFeedback;
        return out[i];
    });
    Room leftRoom(0);
    Room rightRoom(23);
    Samples wetLeft = AroundTheLoop(room, [&](float in, size_t) { return leftRoom.Next(in); });
    Samples wetRight = AroundTheLoop(room, [&](float in, size_t) { return rightRoom.Next(in); });
    Samples mixed(2 * length);
    for (size_t i = 0; i < length; ++i) {
        // The echo sits a little to the right, away from the leads it repeats.
        mixed[2 * i] = left[i] + wetLeft[i] + 0.8f * repeats[i];
        mixed[2 * i + 1] = right[i] + wetRight[i] + repeats[i];
    }
    return mixed;
}

}  // namespace sfxgen
