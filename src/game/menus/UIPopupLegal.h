#pragma once

#include "engine/widgets/PointerHandlers.h"
#include "game/menus/UIPopup.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// The terms of use, with links to the full texts. Accepting them records the agreement and
/// moves on to the battle.
class UIPopupLegal final : public UIPopup, public engine::PressHandler {
public:
    engine::Text* textLegal = nullptr;

    void Accept();
    /// Opens the link of the legal text under the pointer, if there is one.
    void OnPointerClick(const engine::PointerEvent& event) override;
    /// The text comes with the downloaded configuration, so only web addresses are opened.
    static void OpenLink(const std::string& link);

protected:
    void Start() override;
};

}  // namespace game
