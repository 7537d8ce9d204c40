#include "scenes/loading/LoadingScreen.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"

#include <algorithm>

namespace scenes {
namespace {

// The bar creeps towards this while the data loads, and fills once it is in.
constexpr float kWaitingFill = 0.85f;
constexpr float kFillRate = 2.5f;  // of the remaining way, per second

const game::SaveData* Save() {
    const game::DataManager* data = game::DataManager::Instance.get();
    return data ? &data->data : nullptr;
}

}  // namespace

void LoadingScreen::OnCreate() {
    game::MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

void LoadingScreen::Start() {
    UpdateLang();
}

void LoadingScreen::UpdateLang() {
    const game::SaveData* save = Save();
    const std::string language = save ? save->currentLanguage.value_or("") : "";
    if (logo && logos.size() > 1) logo->SetSprite(logos[language == "zh-CN" ? 1 : 0]);
    // The quote is written in English, so it shows for every English code and no other.
    if (quote) quote->SetActive(language == "en" || language.starts_with("en-"));
}

void LoadingScreen::Update() {
    if (!bar) return;
    const game::DataManager* data = game::DataManager::Instance.get();
    const float target = data && data->dataLoaded ? 1.0f : kWaitingFill;
    const float step = std::min(1.0f, engine::Time::unscaledDeltaTime() * kFillRate);
    bar->fillAmount += (target - bar->fillAmount) * step;
}

}  // namespace scenes
