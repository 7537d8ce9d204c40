/*
 * Stores the answer, opens the popup that follows from it and hides this one at once, without a
 * closing motion or sound.
 */
#include "game/menus/UIPopupEnjoyingGame.h"

#include "engine/scene/Object.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"

namespace game {
namespace {

// These numbers go into the save data as they are, so changing one would change the meaning of
// answers already stored.
constexpr int kAnsweredYes = 1;
constexpr int kAnsweredNo = 2;

void Answer(int answer) {
    if (DataManager* data = DataManager::Instance.get()) data->data.rateLikeGame = answer;
}

}  // namespace

void UIPopupEnjoyingGame::ButtonYes() {
    Answer(kAnsweredYes);
    if (const PopupManager* popups = PopupManager::Instance.get(); popups && popups->popupRate)
        popups->popupRate->Show();
    Hide();
}

void UIPopupEnjoyingGame::ButtonNo() {
    Answer(kAnsweredNo);
    if (const PopupManager* popups = PopupManager::Instance.get(); popups && popups->popupFeedback)
        popups->popupFeedback->object().SetActive(true);
    Hide();
}

}  // namespace game
