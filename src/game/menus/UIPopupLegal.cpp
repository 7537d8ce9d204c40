/*
 * Fills the agreement text from the translations, turns a press on that text into a link to open,
 * and on acceptance records the agreement before the game scene starts to load.
 */
#include "game/menus/UIPopupLegal.h"

#include "engine/core/Log.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "platform/Services.h"
#include "platform/Url.h"

namespace game {

void UIPopupLegal::Start() {
    const DataManager* data = DataManager::Instance.get();
    if (textLegal && data) textLegal->SetText(data->translations.t("legal.agreement"));
}

void UIPopupLegal::OnPointerClick(const engine::PointerEvent& event) {
    if (!textLegal) return;
    const engine::RectTransform* rect = textLegal->rectTransform();
    glm::vec2 local;
    if (!rect || !rect->ScreenToLocal(event.screen, local)) return;
    // The local point is shifted by the rect's x and y, so it is measured from the rect's corner:
    // with a rect that starts at x = -200, a local x of -150 becomes 50.
    const std::string_view link =
        textLegal->layout().LinkAt(local - glm::vec2{rect->rect().x, rect->rect().y});
    if (!link.empty()) OpenLink(std::string(link));
}

void UIPopupLegal::OpenLink(const std::string& link) {
    if (!platform::IsWebAddress(link)) {
        engine::Log::Warning("the legal text links to something that is not a web address: {}",
                             link);
        return;
    }
    if (!Platform::Available() || !Platform::Get().openUrl) return;
    if (!Platform::Get().openUrl(link)) engine::Log::Warning("could not open {}", link);
}

void UIPopupLegal::Accept() {
    // Without a DataManager nothing is recorded or loaded, and the popup just closes.
    if (DataManager* data = DataManager::Instance.get()) {
        data->data.agreed = true;
        data->StartLoadingGameScene();
    }
    Close();
}

}  // namespace game
