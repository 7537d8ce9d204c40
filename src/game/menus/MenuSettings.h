#pragma once

#include "game/menus/UIPopup.h"

#include <string>

namespace engine {
class Button;
class Dropdown;
class Object;
class Text;
}  // namespace engine

namespace game {

/// The settings: sound, music, high frame rate and tracking switches, the language list, the
/// app's version, the death-mode health factor in use and three social links. Every choice is a
/// field of the save; the menu never writes the file itself, the next save takes the choices.
class MenuSettings final : public UIPopup {
public:
    engine::Object* checkMarkSound = nullptr;
    engine::Object* checkMarkMusic = nullptr;
    engine::Object* checkMarkPerformance = nullptr;
    engine::Object* checkMarkTracking = nullptr;
    engine::Text* textVersion = nullptr;
    engine::Button* buttonDeathModeMinus = nullptr;
    engine::Button* buttonDeathModePlus = nullptr;
    engine::Text* textCurrentDeathMode = nullptr;
    engine::Dropdown* dropdown = nullptr;

    // Web pages, which every platform opens in its browser.
    static constexpr const char* kPhotoLink = "https://example.org/scrapwall/photos";
    static constexpr const char* kSocialLink = "https://example.org/scrapwall/page";
    static constexpr const char* kChatLink = "https://example.org/scrapwall/chat";

    void ToggleSound();
    void ToggleMusic();
    void TogglePerformance();
    void ToggleTracking();
    /// The list's value changed: the language at its selected index becomes the player's.
    void LanguageChange();
    void OnMinusDeathMode();
    void OnPlusDeathMode();
    void OpenPhotoPage();
    void OpenSocialPage();
    void OpenChatInvite();

    void CheckSound();
    void CheckMusic();
    void CheckPerformance();
    void CheckTracking();
    void FillLanguage();
    void UpdateDeathMode();

protected:
    void Start() override;
    void OnEnable() override;

private:
    static void OpenLink(const std::string& link);
};

}  // namespace game
