#pragma once

#include <cstdint>

#include "game/save/SaveValues.h"

namespace game {

/// One quest step that the player has reached, and whether its reward was taken.
struct QuestSaveData {
    Text questId;
    std::int32_t step = 0;
    bool claimed = false;

    bool operator==(const QuestSaveData&) const = default;
};

}  // namespace game
