/*
 * Builds the strip along the canvas's top, with the coin, gem and ammo counters and the settings
 * button. The counters' texts go to the GameManager if the scene has one, and presses go to the
 * UITopBar, which must be on the canvas before this runs because its pointer is captured here.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/hud/UIMainHud.h"
#include "game/world/GameManager.h"
#include "scenes/game/Hud.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"

namespace scenes::hud {
namespace {

// Half of the bar's height of 112, so that widgets with a centred pivot stand in its middle.
constexpr float kTop = 56;  // the centre line of the top bar, below the top edge
constexpr float kCapsuleHeight = 52;

}  // namespace

void BuildTopBar(const Context& context) {
    engine::Object& bar = kit::Box(context.canvas, "TopBar", {0.5f, 0}, {720, 112}, {0.5f, 0});
    auto* game = FindInScene<game::GameManager>(context.scene);
    auto* topBar = context.canvas.GetComponent<game::UITopBar>();

    // Across the 720 wide bar the coins take 30 to 220, the gems 244 to 400, the ammo 426 to 606
    // and the settings button 622 to 706. Widening one means shifting those after it.
    const kit::Capsule coins = kit::MakeCapsule(bar, "Coins", "icons/coins", {0, 0},
                                                {190, kCapsuleHeight}, {0, 0.5f}, {30, kTop});
    const kit::Capsule gems = kit::MakeCapsule(bar, "Gems", "icons/gems", {0, 0},
                                               {156, kCapsuleHeight}, {0, 0.5f}, {244, kTop});
    // The gem counter is the way into the shop.
    kit::Pressable(gems.root).onClick.push_back([topBar] { topBar->OpenShop(); });
    // Lit while the shop's free gems are waiting.
    kit::AlertDot(gems.root, {1, 0}).SetActive(false);
    const kit::Capsule ammo = kit::MakeCapsule(bar, "Ammo", "icons/ammo", {0, 0},
                                               {180, kCapsuleHeight}, {0, 0.5f}, {426, kTop});
    if (game) {
        game->textMoney = &coins.text;
        game->textGems = &gems.text;
        game->textBullet = &ammo.text;
    }

    engine::Button& settings =
        kit::IconButton(bar, "ButtonSettings", kit::Tone::Blue, "icons/hud_settings", {1, 0},
                        {84, 84}, "", {1, 0.5f}, {-14, kTop});
    settings.onClick.push_back([topBar] { topBar->OpenSettings(); });
}

}  // namespace scenes::hud
