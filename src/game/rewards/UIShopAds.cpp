/*
 * Two saved values drive the ladder: shopAdIndex, the next step to take, and shopAdReset, the time
 * a finished ladder reopens. GiveReward moves the index up and sets the reset time after the last
 * step; RefreshRewardReset brings the index back to 0. The claim checks and UpdateData call
 * RefreshRewardReset first, so an expired lock ends with whichever runs first. While the ladder is
 * visible, Refresh updates the countdown, the claim button and the shop badge.
 */
#include "game/rewards/UIShopAds.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/data/LocalTime.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/progression/GameProgressionManager.h"
#include "game/rewards/UIShopCellAd.h"
#include "game/services/AdsManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

SaveData* Save() {
    DataManager* data = DataManager::Instance.get();
    return data ? &data->data : nullptr;
}

}  // namespace

// --- the ladder's state --------------------------------------------------------------------------

const std::vector<int>* UIShopAds::Steps() const {
    const DataManager* data = DataManager::Instance.get();
    return data && data->gm() ? &data->gm()->settings.shopAdsRewards : nullptr;
}

int UIShopAds::StepCount() const {
    const std::vector<int>* steps = Steps();
    return steps ? static_cast<int>(steps->size()) : 0;
}

bool UIShopAds::ProgressAllows() const {
    const DataManager* data = DataManager::Instance.get();
    return data && data->gm() &&
           data->GetTotalWaveProgress() >= data->gm()->settings.shopAdsAfterWave;
}

// Without a save this is false, so code behind a true result may use Save() unchecked, as Refresh
// does.
bool UIShopAds::Locked() const {
    const SaveData* save = Save();
    return save && save->shopAdIndex >= StepCount();
}

// The result is compared with shopAdReset by raw ticks, and that is stored as local time, so a
// replacement clock must return local time as well.
Date UIShopAds::Now() const {
    return now ? now() : LocalNow();
}

bool UIShopAds::RefreshRewardReset() {
    SaveData* save = Save();
    if (!save || StepCount() == 0) return false;
    // The lock still holds at the exact reset tick. Once the index is 0 the ladder no longer
    // counts as locked, so later calls return false and the old reset time is ignored.
    if (Locked() && Now().ticks > save->shopAdReset.ticks) {
        save->shopAdIndex = 0;
        return true;
    }
    return false;
}

bool UIShopAds::CanClaimReward() {
    RefreshRewardReset();
    const SaveData* save = Save();
    if (!save || StepCount() == 0 || !ProgressAllows()) return false;
    // With 5 steps, index 0 is free, 1 to 4 need a ready ad, and 5 means locked.
    if (save->shopAdIndex == 0) return true;
    if (save->shopAdIndex < StepCount()) return AdsManager::AdReady();
    return false;
}

// Stricter than CanClaimReward at index 0: it also needs some wave progress, even if
// shopAdsAfterWave is 0, and no running tutorial.
bool UIShopAds::CanClaimFreeReward() {
    RefreshRewardReset();
    const DataManager* data = DataManager::Instance.get();
    const TutorialManager* tutorial = TutorialManager::Instance.get();
    return data && StepCount() > 0 && data->GetTotalWaveProgress() > 0 && ProgressAllows() &&
           !(tutorial && tutorial->tutorialMode) && data->data.shopAdIndex == 0;
}

// --- what the player sees ------------------------------------------------------------------------

void UIShopAds::RefreshBadge() const {
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->RefreshShopNotification();
}

void UIShopAds::UpdateData() {
    RefreshRewardReset();
    const SaveData* save = Save();
    const std::vector<int>* steps = Steps();
    if (!save || !steps) return;
    // Cells beyond the configured steps have nothing to show.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const bool configured = i < steps->size();
        cells[i]->object().SetActive(configured);
        if (!configured) continue;
        const int step = static_cast<int>(i);
        if (step == save->shopAdIndex) _curAmount = (*steps)[i];
        // At index 2, cells 0 and 1 are completed and cell 2 is active. On a locked ladder every
        // configured cell is completed and none is active.
        cells[i]->Setup(step, (*steps)[i], step == save->shopAdIndex, step < save->shopAdIndex);
    }
    const DataManager* data = DataManager::Instance.get();
    if (textButton) textButton->SetText(data->translations.t("ad.teaser_text"));
    if (buttonAdObject) buttonAdObject->SetActive(save->shopAdIndex > 0);
    RefreshBadge();
}

void UIShopAds::Setup() {
    UpdateData();
    object().SetActive(true);
    // The object has to be active by now, since Refresh ends as soon as it finds it inactive. The
    // handle test keeps a repeated Setup from starting a second loop.
    if (!refreshRoutine) refreshRoutine = StartRoutine(Refresh());
    RefreshBadge();
}

void UIShopAds::Hide() {
    object().SetActive(false);
}

void UIShopAds::OnDisable() {
    StopRoutine(refreshRoutine);
}

engine::Routine UIShopAds::Refresh() {
    while (object().activeInHierarchy()) {
        if (Locked()) {
            if (Now().ticks > Save()->shopAdReset.ticks) {
                // The redraw also puts the teaser text back in place of the countdown.
                if (RefreshRewardReset()) UpdateData();
            } else if (textButton) {
                const double left =
                    static_cast<double>(Save()->shopAdReset.ticks - Now().ticks) / kTicksPerSecond;
                textButton->SetText(Misc::toCountdown(left));
            }
        }
        if (button) button->interactable = CanClaimReward();
        RefreshBadge();
        co_await engine::Seconds{kRefreshSeconds};
    }
    // Clears the handle when the loop ends by itself, so that the next Setup can start a new one.
    refreshRoutine.Reset();
}

// --- claiming ------------------------------------------------------------------------------------

void UIShopAds::OnClick() {
    const SaveData* save = Save();
    if (!save || !CanClaimReward()) return;
    if (save->shopAdIndex == 0)
        GiveReward();
    else
        AdsManager::Instance->ShowAd(AdType::Shop);
}

// A step is paid only while the ladder has one to take, so a late reward of a locked ladder pays
// nothing and the index never runs past the steps.
void UIShopAds::GiveReward() {
    SaveData* save = Save();
    const std::vector<int>* steps = Steps();
    if (!save || !steps || save->shopAdIndex < 0 || save->shopAdIndex >= StepCount()) return;
    _curAmount = (*steps)[static_cast<std::size_t>(save->shopAdIndex)];
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->HideShopNotification();
    const PopupManager* popups = PopupManager::Instance.get();
    if (auto* popup = popups ? dynamic_cast<UpgradePopup*>(popups->popupUpgrade) : nullptr)
        popup->SetupReward("gems", static_cast<float>(_curAmount), "");
    save->shopAdIndex += 1;
    if (save->shopAdIndex >= StepCount()) {
        const DataManager* data = DataManager::Instance.get();
        // shopAdstimer is in seconds, so 3600 locks the ladder for an hour, counted from the last
        // claim.
        const auto lockTicks = engine::SaturatingCast<std::int64_t>(
            static_cast<double>(data->gm()->settings.shopAdstimer) * kTicksPerSecond);
        // Must be stored before UpdateData below, which would otherwise compare the finished
        // ladder with the previous reset time and could reopen it at once.
        save->shopAdReset = {Now().ticks + lockTicks, DateKind::Local};
    }
    UpdateData();
}

}  // namespace game
