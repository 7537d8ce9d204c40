/*
 * Shows the quests with their progress and pays out finished steps. QuestMenu::Setup binds one
 * cell to each configured quest, and QuestCell::UpdateData draws it as claimable, completed or in
 * progress from the saved quest records. Claim opens the reward popup, updates the records,
 * redraws the cell and saves. The menu refreshes on enabling, after the progression manager has
 * checked the quests, and UpdateData passes later changes on while the menu's object is active.
 */
#include "game/menus/QuestMenu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/AnimationHash.h"
#include "game/common/Misc.h"
#include "game/config/QuestData.h"
#include "game/data/DataManager.h"
#include "game/hud/IconManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/AnalyticsManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

void SetShown(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A name the icon list lacks leaves the image's current sprite in place.
void SetIcon(engine::Image* image, std::string_view name) {
    IconManager* icons = IconManager::Instance.get();
    if (!image || !icons) return;
    if (const std::string* sprite = icons->GetIcon(name)) image->SetSprite(*sprite);
}

}  // namespace

void QuestCell::Setup(const std::string& questId, const QuestData* quest) {
    id = questId;
    questData = quest;
    UpdateData();
}

void QuestCell::UpdateData() {
    DataManager* data = DataManager::Instance.get();
    // An unbound cell shows neither button, checkmark nor badges, so nothing remains from an
    // earlier quest.
    if (!questData || id.empty() || !data) {
        if (buttonClaim) SetShown(&buttonClaim->object(), false);
        SetShown(checkmark, false);
        SetShown(badgeClaim, false);
        SetShown(badgeReward, false);
        return;
    }
    if (buttonClaim) SetShown(&buttonClaim->object(), true);
    SetShown(checkmark, false);

    const auto& records = data->data.questData;
    const GameProgressionManager* progression = GameProgressionManager::Instance.get();
    const float value = progression ? progression->GetCurrentQuestProgress(id) : 0;
    const int claimed = questData->GetCurrentIconIndex(records, id);
    // Icons are numbered from 1: index 2 of a quest "waves" asks for "quest_waves_2". At 0 the
    // icon is left as it is.
    if (claimed > 0) SetIcon(icon, fmt::format("quest_{0}_{1}", id, claimed));

    const bool max = questData->IsMax(records, id);
    const bool claimable = questData->IsClaimable(records, id);
    float goal = 0;
    float used = value;
    // Tested before max, so a quest for which both hold still offers its reward instead of the
    // checkmark.
    if (claimable) {
        const QuestStep* step = questData->GetClaimableReward(records, id);
        if (buttonClaim) buttonClaim->interactable = true;
        SetShown(badgeClaim, true);
        SetShown(badgeReward, false);
        SetupReward(step);
        goal = step ? step->goal : questData->GetMaxGoal();
        // A claimable step is drawn as full whatever the counter says: with a goal of 100 and a
        // progress of 140, both numbers are 100.
        used = goal;
    } else if (max) {
        if (buttonClaim) SetShown(&buttonClaim->object(), false);
        SetShown(checkmark, true);
        SetShown(badgeClaim, false);
        SetShown(badgeReward, false);
        goal = questData->GetMaxGoal();
        used = goal;
    } else {
        const QuestStep* step = questData->GetCurrentReward(records, id);
        if (buttonClaim) buttonClaim->interactable = false;
        SetShown(badgeClaim, false);
        SetShown(badgeReward, true);
        SetupReward(step);
        // Without a step the goal is 0, and the fill below then becomes 0 instead of dividing by
        // zero.
        goal = step ? step->goal : 0;
    }

    if (textDesc && data)
        textDesc->SetText(
            data->translations.t("tasks." + id + ".description", Misc::toMoney(goal)));
    // Progress past the goal is cut to it; 30 of 100 fills 0.3.
    const float shown = std::min(used, goal);
    if (progressFill)
        progressFill->fillAmount = goal > 0 ? std::clamp(shown / goal, 0.0f, 1.0f) : 0;
    if (progressText)
        progressText->SetText(fmt::format("{0}/{1}", Misc::toMoney(shown), Misc::toMoney(goal)));
}

// Shows one reward per step, and gold comes first: a step with both gold and gems shows the gold.
// Claim picks in the same order, so the popup matches the cell.
void QuestCell::SetupReward(const QuestStep* step) {
    if (!step) {
        if (textReward) textReward->SetText("");
        return;
    }
    if (step->gold > 0) {
        SetIcon(imageReward, "coins");
        if (textReward) textReward->SetText(Misc::toMoney(step->gold));
    } else if (step->gems > 0) {
        SetIcon(imageReward, "gems");
        if (textReward) textReward->SetText(Misc::toMoney(step->gems));
    }
}

void QuestCell::Claim() {
    DataManager* data = DataManager::Instance.get();
    if (!questData || id.empty() || !data) return;
    auto& records = data->data.questData;
    if (!questData->IsClaimable(records, id)) {
        // The cell was out of date if it let the press through, so it is redrawn and nothing is
        // paid.
        UpdateData();
        return;
    }
    // Looked up before questData->Claim, so the popup gets the reward as the records stand before
    // this claim.
    if (const QuestStep* reward = questData->GetClaimableReward(records, id)) {
        PopupManager* popups = PopupManager::Instance.get();
        auto* popup = popups ? dynamic_cast<UpgradePopup*>(popups->popupUpgrade) : nullptr;
        if (popup && reward->gold > 0)
            popup->SetupReward("coins", reward->gold, "");
        else if (popup && reward->gems > 0)
            popup->SetupReward("gems", reward->gems, "");
    }
    const int step = questData->Claim(records, id);
    UpdateData();
    // Saves after the records have taken the claim, so the file holds it.
    data->Save();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) {
        analytics->LogEvent("quest_claim", id, step);
        // Counted after the claim and over the records of all quests; the achievement gets this
        // total, not an increase of one.
        const auto claimed = std::count_if(records.begin(), records.end(),
                                           [](const QuestSaveData& r) { return r.claimed; });
        analytics->SendAchievement("taskmaster", static_cast<float>(claimed));
    }
}

void QuestMenu::OnEnable() {
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get()) {
        // Comes before Setup, so the cells are drawn from the progress as it stands after the
        // check.
        progression->CheckAllQuests();
        SetShown(progression->questNotification, false);
    }
    Setup();
    ResetData("");
}

void QuestMenu::Start() {
    Setup();
}

// Both OnEnable and Start call this; cells are reused by position, so the second call does not
// double the list.
void QuestMenu::Setup() {
    const DataManager* data = DataManager::Instance.get();
    const GameData* game = data ? data->gm() : nullptr;
    if (!game) return;
    std::size_t i = 0;
    for (const auto& [questId, quest] : game->quests) {
        QuestCell* cell = nullptr;
        if (i < cells.size()) {
            cell = cells[i];
            if (cell) cell->object().SetActive(true);
        } else {
            engine::World& world = engine::World::Get();
            engine::Object* made = world.HasTemplate(questTemplate)
                                       ? world.Instantiate(questTemplate, container)
                                       : nullptr;
            cell = made ? made->GetComponent<QuestCell>() : nullptr;
            // Stored even when null, so that positions in cells keep matching the order of the
            // quests. Loops over cells therefore have to test for null.
            cells.push_back(cell);
        }
        if (cell) cell->Setup(questId, &quest);
        ++i;
    }
    for (; i < cells.size(); ++i)
        if (cells[i]) cells[i]->object().SetActive(false);
}

// An empty questId refreshes every active cell, any other only the cell with that id. Cells hidden
// by Setup are passed over.
void QuestMenu::ResetData(std::string_view questId) {
    for (QuestCell* cell : cells)
        if (cell && cell->object().activeInHierarchy() && (questId.empty() || questId == cell->id))
            cell->UpdateData();
}

void QuestMenu::UpdateData(std::string_view questId) {
    // A closed menu ignores the change, as OnEnable redraws the cells when it opens.
    if (object().activeSelf()) ResetData(questId);
}

void QuestIcon::Close() {
    // Only triggers the animation; the object is not deactivated here.
    if (animator) animator->SetTrigger(AnimationHash::Close);
}

}  // namespace game
