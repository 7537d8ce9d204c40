/*
 * Draws one blessing, prices it for the current wave and counts down until the player buys it or
 * the time runs out. Both outcomes meet in StartBattle, which lets only the first one through, and
 * end in Hide, where the battle layout is shown. A purchase is handed to GamePowerupManager before
 * the offer is cleared. Setup must run before each offer, since it resets the timer and the
 * started flag.
 */
#include "game/menus/UIBoosterSelect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/common/WeightedChanceExecutor.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/hud/IconManager.h"
#include "game/menus/PopupManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <string>

namespace game {
namespace {

constexpr int kClaimFrameRate = 60;

UIPopup* ShopPopup() {
    const PopupManager* popups = PopupManager::Instance.get();
    return popups ? popups->popupShop : nullptr;
}

bool ShopOpen() {
    const UIPopup* shop = ShopPopup();
    return shop && shop->IsOpen();
}

void BeginBattle() {
    if (EnemyUIManager* hud = EnemyUIManager::Instance.get()) hud->ShowBattle();
}

// Without an offer to make, nothing would ever close it: the battle begins without one. Before
// the wave's start is announced the battle layout follows that announcement by itself, so only a
// wave already under way needs it shown here.
void BeginWithoutOffer() {
    EnemyManager* waves = EnemyManager::Instance.get();
    if (!waves) return;
    waves->blessingOption = false;
    if (waves->waveActive) BeginBattle();
}

}  // namespace

void UIBoosterSelect::Setup() {
    _battleStarted = false;
    _timer = 0;
    blessing.reset();
    const DataManager* data = DataManager::Instance.get();
    const GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    _time = gm->settings.blessingTimer;

    // The option that is drawn copies its entry into the offer. The lambdas refer to entries in
    // the configuration and are used only within this call.
    std::vector<WeightedChanceParam> options;
    for (const BlessingData& entry : gm->blessings)
        options.emplace_back([this, &entry] { blessing = entry; }, entry.chance);
    WeightedChanceExecutor(std::move(options)).Execute();

    if (!blessing || gm->blessingCost.empty()) {
        blessing.reset();
        BeginWithoutOffer();
        return;
    }
    const EnemyManager* waves = EnemyManager::Instance.get();
    const int wave = waves ? waves->wave : 0;
    // The wave indexes the price list until the list ends. With costs 10, 20 and 30, last is 2:
    // wave 1 costs 20, while wave 2 and later, or a negative wave, costs 30.
    const int last = static_cast<int>(gm->blessingCost.size()) - 1;
    _price = wave >= 0 && wave < last ? gm->blessingCost[static_cast<std::size_t>(wave)]
                                      : gm->blessingCost.back();

    if (textTitle) textTitle->SetText(data->translations.t(blessing->title));
    if (textPrice) textPrice->SetText(Misc::toMoney(_price));
    if (iconImage) {
        IconManager* icons = IconManager::Instance.get();
        const std::string* sprite = icons ? icons->GetIcon(blessing->id) : nullptr;
        iconImage->SetSprite(sprite ? *sprite : std::string());
    }
    if (progress) progress->fillAmount = 1;
    object().SetActive(true);
}

void UIBoosterSelect::Update() {
    // The countdown stands still while the shop is open, so a visit there does not use up the
    // offer.
    if (ShopOpen() || _battleStarted) return;
    _timer += engine::Time::deltaTime();
    // Testing for the end first also keeps a duration of 0 away from the division. After 4 of 10
    // seconds the bar stands at 0.6.
    if (_timer >= _time)
        StartBattle(false);
    else if (progress)
        progress->fillAmount = 1 - _timer / _time;
}

void UIBoosterSelect::BuyBlessing() {
    // A purchase empties the offer, so a second press lands here, where StartBattle ignores it,
    // and is not charged again.
    if (!blessing) {
        StartBattle(false);
        return;
    }
    const DataManager* data = DataManager::Instance.get();
    if (!data) return;
    if (data->data.money < _price) {
        // The shop is activated directly, without the sound and frame rate change of Show; the
        // offer stays open behind it.
        if (UIPopup* shop = ShopPopup()) shop->object().SetActive(true);
        return;
    }
    if (GameManager* game = GameManager::Instance.get()) game->SpendCoin(_price);
    if (GamePowerupManager* powerups = GamePowerupManager::Instance.get())
        powerups->activeBlessing = blessing;
    blessing.reset();
    StartBattle(true);
}

void UIBoosterSelect::StartBattle(bool claim) {
    if (_battleStarted) return;
    _battleStarted = true;
    if (!claim) {
        Close();
        return;
    }
    // The Claimed event of this motion leads to Hide. With no motion to wait for, Hide is called
    // here, or the battle layout would not be shown.
    if (_animator && object().activeInHierarchy()) {
        _animator->SetTrigger(std::string(kClaimTrigger));
        engine::Application::SetTargetFrameRate(kClaimFrameRate);
        PlayCloseSound();
    } else {
        PlayCloseSound();
        Hide();
    }
}

void UIBoosterSelect::Claimed() {
    Hide();
}

void UIBoosterSelect::Hide() {
    UIPopup::Hide();
    BeginBattle();
}

void UIBoosterSelect::OnAnimationEvent(std::string_view name) {
    if (name == kClaimedEvent)
        Claimed();
    else
        UIPopup::OnAnimationEvent(name);
}

}  // namespace game
