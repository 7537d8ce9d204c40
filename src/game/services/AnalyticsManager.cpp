/*
 * Passes the game's events, scores and achievements on to the platform's services. Start opens the
 * analytics service with an asynchronous check, and until that succeeds events reach the
 * attribution service alone. Scores and achievements are looked up by the game's key in the
 * configuration and sent under the platform's id, with the pending calls kept in reports. An
 * achievement goal enters the save only when its report succeeds, and that record is what stops it
 * from being sent again.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "platform/Services.h"

#include <algorithm>

namespace game {
namespace {

// Entries of the configuration's tables by the game's key; the first one counts.
template <typename Entry>
const Entry* FindKey(const std::vector<Entry>& entries, const std::string& id) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&id](const Entry& entry) { return entry.id == id; });
    // Points into the caller's vector, so it holds only while that vector is unchanged; null when
    // no entry has the key.
    return found == entries.end() ? nullptr : &*found;
}

bool Reported(const SaveData& data, const std::string& achievementId) {
    // The saved list is optional, and a missing one means that nothing has been reported yet.
    return data.achievements && std::find(data.achievements->begin(), data.achievements->end(),
                                          Text(achievementId)) != data.achievements->end();
}

}  // namespace

void AnalyticsManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, true);
}

void AnalyticsManager::Start() {
    platform::Services& services = Platform::Get();
    DataManager* dataManager = DataManager::Instance.get();
    // Empty when there is no data manager or no stored id. The callback below takes its own copy,
    // as it may run after Start has returned.
    const std::string userId = dataManager ? dataManager->data.user_id.value_or("") : std::string();
    check = services.analytics->CheckAvailable(
        [this, userId](bool available, const std::string& status) {
            if (!available) {
                engine::Log::Error("analytics are not available: {}", status);
                return;
            }
            // Set only on success; after a failed check it stays false and LogEvent keeps skipping
            // analytics.
            ready = true;
            platform::Analytics& analytics = *Platform::Get().analytics;
            // Collected at every start: the tracking switch acts on ads and attribution only.
            analytics.SetCollectionEnabled(true);
            analytics.SetUserId("User: " + userId);
            analytics.LogLogin();
        });
    services.attribution->SetCustomUserId(userId);
    services.ads->SetUserId(userId);
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    platform::Services& services = Platform::Get();
    if (ready) services.analytics->LogEvent(eventName);
    services.attribution->LogEvent(eventName);
}

void AnalyticsManager::Log(const std::string& eventName) {
    // Without a running manager the event is dropped.
    if (AnalyticsManager* analytics = Instance.get()) analytics->LogEvent(eventName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameter,
                                double value) {
    platform::Services& services = Platform::Get();
    const platform::EventParameter pair{parameter, value};
    if (ready) services.analytics->LogEvent(eventName, pair);
    services.attribution->LogEvent(eventName, {pair});
}

void AnalyticsManager::SendLeaderboard(const std::string& id, std::int64_t value) {
    DataManager* dataManager = DataManager::Instance.get();
    if (!dataManager || !dataManager->SocialActivated() || !dataManager->gm()) return;
    const Leaderboard* leaderboard = FindKey(dataManager->gm()->leaderboard, id);
    if (!leaderboard) return;
    // Finished calls are cleared before each new one is added, so the list does not grow with
    // every report of the run.
    std::erase_if(reports, [](const platform::Call& call) { return !call.Pending(); });
    // The outcome is ignored, so a score that fails to arrive is not sent again from here.
    reports.push_back(Platform::Get().gameServices->ReportScore(leaderboard->and_, value,
                                                                [](platform::CloudStatus) {}));
}

void AnalyticsManager::SendAchievement(const std::string& id, float value) {
    DataManager* dataManager = DataManager::Instance.get();
    if (!dataManager || !dataManager->SocialActivated() || !dataManager->gm()) return;
    const Achievements* achievement = FindKey(dataManager->gm()->achievements, id);
    if (!achievement) return;
    std::erase_if(reports, [](const platform::Call& call) { return !call.Pending(); });
    for (const AchievementsGoals& goal : achievement->goals) {
        // A goal without a platform id cannot be reported.
        if (goal.and_.empty()) continue;
        // Only a goal reached in full is sent: a value of 30 against a goal of 50 makes 60 percent
        // and is skipped, 50 makes 100 and passes. One call can unlock several goals.
        if (value / static_cast<float>(goal.goal) * 100.0f < 100.0f) continue;
        if (Reported(dataManager->data, goal.and_)) continue;
        reports.push_back(Platform::Get().gameServices->ReportAchievement(
            goal.and_, 100, [achievementId = goal.and_](platform::CloudStatus status) {
                DataManager* owner = DataManager::Instance.get();
                if (status != platform::CloudStatus::Success || !owner) return;
                // Recorded only once the platform took it, so a failed report is tried again.
                if (Reported(owner->data, achievementId)) return;
                if (!owner->data.achievements) owner->data.achievements.emplace();
                owner->data.achievements->push_back(achievementId);
            }));
    }
}

}  // namespace game
