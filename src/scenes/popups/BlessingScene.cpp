/*
 * Registers the motions of the blessing offer and its badge, and builds the offer itself. The
 * motions go in under fixed names, and the builder then loads the offer's controller by one of
 * those names, so registering has to come first. A component on the popup's root receives the
 * clicks: one button buys, while the decline and close buttons both start the battle without the
 * blessing. The finished offer is handed to the popup manager if the scene has one.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIBoosterSelect.h"
#include "game/menus/UIPopup.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Motions.h"
#include "scenes/popups/UpgradeParts.h"
#include "scenes/popups/UpgradeScreens.h"

#include <memory>

namespace scenes::upgrades {
namespace {

constexpr glm::vec2 kSize{560, 700};
constexpr float kClaimSeconds = 0.4f;

}  // namespace

// The offer opens like every popup; a purchase swells the card and lets it shrink away, a
// decline or the end of the countdown closes it plainly. The badge pops in and out.
void RegisterBlessingMotions() {
    const std::string hide{game::UIPopup::kHideEvent};
    auto rig = kit::OpenClose(kOfferMotion, "Frame", engine::ParameterKind::Trigger, "", hide);
    // The card grows from scale 1 to 1.2 at 0.15 s and shrinks to 0 at 0.4 s. The claimed event
    // sits on that same last moment through kClaimSeconds, so it comes when the card has vanished
    // and not while it is still in view.
    rig->clips["claim"] =
        kit::ScaleClip("claim", "Frame", kClaimSeconds, {{0, 1}, {0.15f, 1.2f}, {kClaimSeconds, 0}},
                       {{kClaimSeconds, game::UIBoosterSelect::kClaimedEvent.data()}});
    // Three names must agree here: the trigger declared as a parameter is the transition's
    // condition, the transition leads to the state "claim", and that state plays the clip stored
    // under "claim".
    rig->parameters[game::UIBoosterSelect::kClaimTrigger.data()] = engine::ParameterKind::Trigger;
    rig->states.push_back({"claim", "claim", ""});
    rig->transitions.push_back({"*", "claim", {{game::UIBoosterSelect::kClaimTrigger.data()}}});
    engine::Controller::Register(kOfferMotion, rig);
    engine::Controller::Register(
        kBadgeMotion, kit::OpenClose(kBadgeMotion, "", engine::ParameterKind::Trigger, "", hide));
}

void BuildBlessingOffer(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "UIBoosterSelect", "Blessing", kSize);
    // The frame's root already carries an Animator; this puts the offer's own controller, the one
    // with the claim state, in place of what the frame came with.
    frame.root.GetComponent<engine::Animator>()->SetController(
        engine::Controller::Load(kOfferMotion));
    auto& offer = frame.root.AddComponent<game::UIBoosterSelect>();
    Translated(frame.title, "blessing.offer.title");
    // Closing ends the offer just as the decline button does, so the battle starts whichever of
    // the two the player presses.
    frame.close.onClick.push_back([&offer] { offer.StartBattle(false); });
    engine::Object& content = frame.content;

    engine::Object& glow = kit::Box(content, "Glow", {0.5f, 0}, {320, 320}, {0.5f, 0.5f}, {0, 160});
    kit::Picture(glow, "ui/glow");
    engine::Object& tile = IconTile(content, "Tile", "", {0.5f, 0}, {200, 200}, {0, 160});
    offer.iconImage = tile.FindChild("Icon")->GetComponent<engine::Image>();
    offer.textTitle = &InkText(content, "Title", {0.5f, 0}, {480, 56}, {0.5f, 0}, {0, 274}, "", 40);
    Translated(InkText(content, "Caption", {0.5f, 0}, {480, 40}, {0.5f, 0}, {0, 322},
                       "For this wave only", 26),
               "blessing.offer.caption");

    const kit::Bar time =
        kit::MakeBar(content, "Countdown", "gold", {0.5f, 0}, {400, 30}, {0.5f, 0}, {0, 362});
    offer.progress = &time.fill;

    // Both buttons are measured up from the bottom edge: the decline takes 14 to 84 and this one
    // 96 to 186, which leaves 12 between them.
    engine::Button& buy = kit::Button(content, "ButtonBuy", kit::Tone::Green, {0.5f, 1}, {280, 90},
                                      "", {0.5f, 1}, {0, -96});
    offer.textPrice = &PriceButton(buy, "icons/coins");
    buy.onClick.push_back([&offer] { offer.BuyBlessing(); });
    engine::Button& decline = kit::Button(content, "ButtonDecline", kit::Tone::Red, {0.5f, 1},
                                          {220, 70}, "No thanks", {0.5f, 1}, {0, -14});
    TranslatedCaption(decline, "blessing.offer.decline");
    decline.onClick.push_back([&offer] { offer.StartBattle(false); });

    // With no popup manager in the scene the offer is still built and wired, but it is not
    // registered anywhere.
    if (auto* popups = hud::FindInScene<game::PopupManager>(context.scene))
        popups->popupBooster = &offer;
}

}  // namespace scenes::upgrades
