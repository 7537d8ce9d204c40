/*
 * Ends the intro through its controller when this component is enabled.
 */
#include "game/menus/IntroEnd.h"

#include "game/menus/IntroController.h"

namespace game {

void IntroEnd::OnEnable() {
    if (introController) introController->LoadMap();
}

}  // namespace game
