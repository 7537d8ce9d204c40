/*
 * Chooses the language from the app's language and region, and checks the current one against the
 * translations.
 */
#include "game/config/Languages.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "platform/Services.h"

namespace game {

void DataManager::SetDefaultLanguage() {
    const platform::AppInfo& app = Platform::Get().app;
    data.currentLanguage = ChooseFirstLanguage(app.language, app.region);
}

void DataManager::CheckIfLanguageExists() {
    // Stands in for the translations while there is no game data.
    static const TranslationTable kNoTranslations;
    data.currentLanguage =
        CheckedLanguage(gm() ? gm()->translations : kNoTranslations, data.currentLanguage);
}

}  // namespace game
