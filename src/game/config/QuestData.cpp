/*
 * Works out a quest's progress from the save's records alone. The number of records with the
 * quest's id is the place on the ladder, whether or not they are claimed; the first unclaimed one
 * is the reward that waits. GetClaimableReward and Claim search alike, so the reward must be read
 * before Claim marks its record.
 */
#include "game/config/QuestData.h"

#include <algorithm>
#include <cstddef>

#include "game/save/QuestSaveData.h"

namespace game {

namespace {

bool Of(const QuestSaveData& record, std::string_view id) {
    return record.questId == id;
}

}  // namespace

int QuestData::GetCurrentStep(const Records& records, std::string_view id) const {
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&](const auto& r) { return Of(r, id); }));
}

bool QuestData::IsMax(const Records& records, std::string_view id) const {
    // At least, not equal: the save may hold more records than the configuration now has steps.
    return GetCurrentStep(records, id) >= StepCount();
}

float QuestData::GetCurrentGoal(const Records& records, std::string_view id) const {
    const QuestStep* next = GetCurrentReward(records, id);
    // With goals 10, 50 and 100, one record gives index 1 and so 50; three records give null and
    // so -1.
    return next ? next->goal : -1;
}

const QuestStep* QuestData::GetCurrentReward(const Records& records, std::string_view id) const {
    return StepAt(GetCurrentStep(records, id));
}

float QuestData::GetMaxGoal() const {
    return steps.empty() ? 0 : steps.back().goal;
}

bool QuestData::IsClaimable(const Records& records, std::string_view id) const {
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& r) { return Of(r, id) && !r.claimed; });
}

const QuestStep* QuestData::GetClaimableReward(const Records& records, std::string_view id) const {
    auto waiting = std::find_if(records.begin(), records.end(),
                                [&](const auto& r) { return Of(r, id) && !r.claimed; });
    // The record's own step is the index here, not its position among the records.
    return waiting == records.end() ? nullptr : StepAt(waiting->step);
}

int QuestData::Claim(Records& records, std::string_view id) const {
    auto waiting = std::find_if(records.begin(), records.end(),
                                [&](const auto& r) { return Of(r, id) && !r.claimed; });
    if (waiting == records.end()) return -1;
    waiting->claimed = true;
    // This index is not checked against the steps, unlike the pointer from GetClaimableReward.
    return waiting->step;
}

int QuestData::GetCurrentIconIndex(const Records& records, std::string_view id) const {
    const auto claimed = static_cast<int>(std::count_if(
        records.begin(), records.end(), [&](const auto& r) { return Of(r, id) && r.claimed; }));
    return claimed > StepCount() ? StepCount() - 1 : claimed;
}

int QuestData::StepCount() const {
    return static_cast<int>(steps.size());
}

const QuestStep* QuestData::StepAt(int index) const {
    // The pointer leads into the steps list and holds only while that list is unchanged.
    return index >= 0 && index < StepCount() ? &steps[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace game
