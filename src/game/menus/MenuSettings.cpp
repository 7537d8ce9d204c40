/*
 * Connects the settings widgets to fields of the save. Each toggle flips its field and then calls
 * the matching Check method, which redraws the mark from the save, so the mark follows the stored
 * value. Start fills in the whole menu once, while the death-mode row is refreshed on every
 * enable, since its factors can change during play.
 */
#include "game/menus/MenuSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/EventManager.h"
#include "game/data/Config.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "game/services/SoundManager.h"
#include "platform/Attribution.h"
#include "platform/RewardedAds.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

SaveData* Save() {
    DataManager* data = DataManager::Instance.get();
    return data ? &data->data : nullptr;
}

void Mark(engine::Object* mark, bool on) {
    if (mark) mark->SetActive(on);
}

// The factor as the row shows it and its buttons judge it: cut to a whole number.
int Whole(float factor) {
    // A factor of 2.9 counts as 2, in the label and in the button tests alike.
    return engine::SaturatingCast<int>(std::trunc(factor));
}

}  // namespace

void MenuSettings::Start() {
    CheckSound();
    CheckMusic();
    CheckPerformance();
    CheckTracking();
    FillLanguage();
    if (textVersion) textVersion->SetText(Config::GetAppVer());
}

void MenuSettings::OnEnable() {
    UpdateDeathMode();
}

void MenuSettings::CheckSound() {
    if (const SaveData* save = Save()) Mark(checkMarkSound, save->allowSound);
}

void MenuSettings::CheckMusic() {
    if (const SaveData* save = Save()) Mark(checkMarkMusic, save->allowMusic);
}

// Applies the frame rate as well as drawing the mark, so Start and the toggle both put the stored
// setting into effect.
void MenuSettings::CheckPerformance() {
    const DataManager* data = DataManager::Instance.get();
    if (!data) return;
    Mark(checkMarkPerformance, data->data.performance == 60);
    data->SetFrameRate();
}

void MenuSettings::CheckTracking() {
    // The field is stored as a refusal, so the mark is its opposite.
    if (const SaveData* save = Save()) Mark(checkMarkTracking, !save->disableTracking);
}

void MenuSettings::FillLanguage() {
    if (!dropdown) return;
    dropdown->ClearOptions();
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm || gm->settings.languages.empty()) {
        dropdown->RefreshShownValue();
        return;
    }
    std::vector<std::string> names;
    // Stays 0 when no language is stored or its key is no longer listed, which shows the first
    // entry.
    int selected = 0;
    const std::string current = data->data.currentLanguage.value_or("");
    for (std::size_t i = 0; i < gm->settings.languages.size(); ++i) {
        names.push_back(gm->settings.languages[i].name);
        if (gm->settings.languages[i].key == current) selected = static_cast<int>(i);
    }
    dropdown->AddOptions(names);
    // Set without a notification, since filling the list is not a choice by the player.
    dropdown->SetValueWithoutNotify(selected);
    dropdown->RefreshShownValue();
}

// The factor in use moves between 1 and the highest one accepted, and each button is disabled at
// its own end. With 4 in use out of 8 both work; at 8 plus is off, at 1 minus is off.
void MenuSettings::UpdateDeathMode() {
    const SaveData* save = Save();
    if (!save) return;
    const int current = Whole(save->currentDeathModifier);
    if (textCurrentDeathMode) textCurrentDeathMode->SetText(fmt::format("x{}", current));
    if (buttonDeathModeMinus) buttonDeathModeMinus->interactable = current > 1;
    if (buttonDeathModePlus)
        buttonDeathModePlus->interactable = current < Whole(save->deathModeModifier);
}

void MenuSettings::ToggleSound() {
    SaveData* save = Save();
    if (!save) return;
    save->allowSound = !save->allowSound;
    CheckSound();
}

void MenuSettings::ToggleMusic() {
    SaveData* save = Save();
    if (!save) return;
    save->allowMusic = !save->allowMusic;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->CheckMusic();
    CheckMusic();
}

void MenuSettings::TogglePerformance() {
    SaveData* save = Save();
    if (!save) return;
    // Switches between 60 and -1; any stored value other than -1 also goes to -1.
    save->performance = save->performance == -1 ? 60 : -1;
    CheckPerformance();
}

void MenuSettings::ToggleTracking() {
    SaveData* save = Save();
    if (!save) return;
    save->disableTracking = !save->disableTracking;
    // The choice is in the save by now, so it is kept even where the platform's services are not
    // available. Turning tracking off withdraws the ad consent and stops attribution; turning it
    // on reverses both.
    if (Platform::Available()) {
        platform::Services& services = Platform::Get();
        if (services.ads) services.ads->SetConsent(!save->disableTracking);
        if (services.attribution) {
            if (save->disableTracking)
                services.attribution->StopTracking();
            else
                services.attribution->ResumeTracking();
        }
    }
    CheckTracking();
}

void MenuSettings::LanguageChange() {
    DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm || !dropdown) return;
    // A negative value would become a huge index in the unsigned cast, so it is raised to 0 first.
    const auto index = static_cast<std::size_t>(std::max(dropdown->value(), 0));
    if (index >= gm->settings.languages.size()) return;
    data->data.currentLanguage = gm->settings.languages[index].key;
    EventManager::ExecuteEvent(EventManagerEnum::LANGUAGE_CHANGED);
}

void MenuSettings::OnMinusDeathMode() {
    SaveData* save = Save();
    if (!save) return;
    // Halves down to 1 at the lowest: 4, 2, 1, and then 1 again.
    save->currentDeathModifier = std::max(save->currentDeathModifier * 0.5f, 1.f);
    UpdateDeathMode();
}

void MenuSettings::OnPlusDeathMode() {
    SaveData* save = Save();
    if (!save) return;
    save->currentDeathModifier =
        std::min(save->currentDeathModifier * 2.f, save->deathModeModifier);
    UpdateDeathMode();
}

void MenuSettings::OpenPhotoPage() {
    OpenLink(kPhotoLink);
}

void MenuSettings::OpenSocialPage() {
    OpenLink(kSocialLink);
}

void MenuSettings::OpenChatInvite() {
    OpenLink(kChatLink);
}

void MenuSettings::OpenLink(const std::string& link) {
    if (!Platform::Available() || !Platform::Get().openUrl) return;
    if (!Platform::Get().openUrl(link)) engine::Log::Warning("could not open {}", link);
}

}  // namespace game
