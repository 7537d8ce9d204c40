/*
 * Ties the social buttons to the sign-in state and passes presses on to the platform's game
 * services. Without a platform or its services a press does nothing.
 */
#include "game/hud/SocialHelper.h"

#include "engine/scene/Object.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "platform/GameServices.h"
#include "platform/Services.h"

namespace game {

void SocialHelper::Show() {
    const DataManager* data = DataManager::Instance.get();
    // Sets both directions, so calling Show after a sign-out hides the buttons.
    object().SetActive(data && data->SocialActivated());
}

void SocialHelper::Close() {
    object().SetActive(false);
}

void SocialHelper::OpenAchievementsUI() {
    if (Platform::Available() && Platform::Get().gameServices)
        Platform::Get().gameServices->ShowAchievements();
}

void SocialHelper::ShowLeaderboardUI() {
    if (Platform::Available() && Platform::Get().gameServices)
        Platform::Get().gameServices->ShowLeaderboards();
}

}  // namespace game
