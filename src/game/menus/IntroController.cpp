/*
 * Starts the intro's music and leads both of its endings through LoadMap. A skip is logged first;
 * an intro that runs to its end calls LoadMap directly.
 */
#include "game/menus/IntroController.h"

#include "game/data/DataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"

namespace game {

void IntroController::Start() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayMusicNoSpawn();
}

void IntroController::SkipMap() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("intro", "skip", 0);
    LoadMap();
}

void IntroController::LoadMap() {
    DataManager* data = DataManager::Instance.get();
    if (!data) return;
    // Set on either ending, before the scene changes.
    data->data.introSkipped = true;
    data->LoadGameSceneNow();
}

}  // namespace game
