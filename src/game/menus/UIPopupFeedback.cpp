/*
 * Posts the player's text to the backend and waits for the reply in a routine. _sent blocks a
 * further request, while sending marks one that is still running; OnDisable uses the latter to
 * tell an interrupted request from a delivered one. A failure clears both and leaves the text in
 * the field for another try.
 */
#include "game/menus/UIPopupFeedback.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Config.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "platform/Services.h"
#include "platform/Url.h"

namespace game {

std::string UIPopupFeedback::FeedbackAddress() {
    const DataManager* data = DataManager::Instance.get();
    // A player without an id is sent with an empty user_id.
    const std::string player = data ? data->data.user_id.value_or("") : "";
    // The player id comes from a file, so it is escaped like every other value we send.
    std::string address = Config::backend_url();
    address += Config::endpoint_operations;
    address += "?operation=feedback&app=";
    address += Config::android_game_id;
    address += "&user_id=" + platform::UrlEscape(player);
    address += "&ver=" + platform::UrlEscape(Config::GetAppVer());
    return address;
}

void UIPopupFeedback::OnEnable() {
    ShowStatus(nullptr);
    if (buttonSend) buttonSend->interactable = true;
}

void UIPopupFeedback::OnDisable() {
    // Closed while the request ran: its answer is lost with the routine, so the text may go again.
    if (sending) {
        sending = false;
        _sent = false;
    }
}

void UIPopupFeedback::SendFeedback() {
    if (_sent) return;
    // Set before the routine starts, so a second tap finds it already true.
    _sent = true;
    StartRoutine(SendData());
}

engine::Routine UIPopupFeedback::SendData() {
    sending = true;
    ShowStatus("feedback.sending");
    if (buttonSend) buttonSend->interactable = false;
    const std::string text = inputField ? inputField->text() : "";
    // The callback writes into this local, which stays alive in the routine's frame across the
    // waits below.
    platform::HttpReply reply;
    const platform::Call request =
        Platform::Get().http->Post(FeedbackAddress(), {{"feedback", text}}, kTimeout,
                                   [&reply](const platform::HttpReply& answer) { reply = answer; });
    while (request.Pending()) co_await engine::NextFrame{};
    // Cleared before Hide, because hiding leads to OnDisable, which would otherwise take the
    // delivered request for an interrupted one and reset _sent.
    sending = false;
    if (reply.ok) {
        Hide();
        co_return;
    }
    engine::Log::Warning("the feedback was not delivered: {}", reply.error);
    _sent = false;
    ShowStatus("feedback.failed");
    if (buttonSend) buttonSend->interactable = true;
}

// A null key empties and hides the status line.
void UIPopupFeedback::ShowStatus(const char* key) {
    if (!textStatus) return;
    const DataManager* data = DataManager::Instance.get();
    textStatus->SetText(key && data ? data->translations.t(key) : "");
    textStatus->object().SetActive(key != nullptr);
}

}  // namespace game
