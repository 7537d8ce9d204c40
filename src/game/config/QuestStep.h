#pragma once

namespace game {

/// One rung of a quest: the lifetime count that reaches it and what claiming it pays.
struct QuestStep {
    float goal = 0;
    float gems = 0;
    float gold = 0;
};

}  // namespace game
