#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/QuestStep.h"

namespace game {

struct QuestSaveData;

/// A quest: a ladder of steps on one lifetime counter. The player's place on it is the list of
/// reached steps in the save (one record per step); these queries read that list afresh each
/// time, since it stays short. Every query takes the id under which the quest is configured.
struct QuestData {
    std::string desc;  // not read: the quest list builds its text key from the id
    std::vector<QuestStep> steps;

    using Records = std::vector<QuestSaveData>;

    /// The number of steps reached, which is the index of the next one.
    int GetCurrentStep(const Records& records, std::string_view id) const;
    bool IsMax(const Records& records, std::string_view id) const;
    /// The goal of the next step, or -1 once every step is reached.
    float GetCurrentGoal(const Records& records, std::string_view id) const;
    /// The next step; null once every step is reached.
    const QuestStep* GetCurrentReward(const Records& records, std::string_view id) const;
    /// The goal of the last step (0 for a quest without steps).
    float GetMaxGoal() const;
    bool IsClaimable(const Records& records, std::string_view id) const;
    /// The step of the first reached record whose reward still waits; null when none waits, or
    /// when the record names a step that the configuration no longer has.
    const QuestStep* GetClaimableReward(const Records& records, std::string_view id) const;
    /// Marks the first waiting record as claimed and returns its step; -1 when nothing waits.
    /// The caller pays the reward and saves.
    int Claim(Records& records, std::string_view id) const;
    /// The number of claimed steps, which names the quest's icon.
    int GetCurrentIconIndex(const Records& records, std::string_view id) const;

private:
    int StepCount() const;
    const QuestStep* StepAt(int index) const;
};

}  // namespace game
