#pragma once

#include "game/menus/UIPopup.h"
#include "platform/Call.h"

#include <chrono>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace game {

/// The form in which a player who does not enjoy the game tells us why. The text is posted to
/// the backend once; a double tap sends one request. When the message cannot be delivered the
/// form says so and keeps the text, so the player can send it again.
class UIPopupFeedback final : public UIPopup {
public:
    engine::InputField* inputField = nullptr;
    engine::Button* buttonSend = nullptr;
    engine::Text* textStatus = nullptr;  // "sending" while the request runs, then why it failed

    /// The feedback of this form was sent, or is on its way.
    bool _sent = false;

    /// Long enough for a slow connection; the player is waiting on the form meanwhile.
    static constexpr std::chrono::milliseconds kTimeout{8'000};

    void SendFeedback();
    /// The backend's feedback operation for this player and version.
    static std::string FeedbackAddress();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SendData();
    void ShowStatus(const char* key);

    bool sending = false;
};

}  // namespace game
