/*
 * Builds two gem offers that look alike, one for a wall section and one for a barricade. A shared
 * helper makes the frame, picture, description and priced button, and returns the parts that
 * differ in use. Each offer then gets its own component on the frame's root, which is given the
 * price text and the buy button and handles the purchase.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/ExpandBarricade.h"
#include "game/menus/ExpandTowers.h"
#include "game/menus/PopupManager.h"
#include "scenes/game/HudFind.h"
#include "scenes/popups/UpgradeParts.h"
#include "scenes/popups/UpgradeScreens.h"

namespace scenes::upgrades {
namespace {

constexpr glm::vec2 kSize{580, 660};

// Gathers what a caller still has to wire up. The cost and the button are references to objects in
// the scene, so an Offer can be returned by value, and even a const Offer lets handlers be added
// to its button.
struct Offer {
    kit::PopupFrame frame;
    engine::Text& cost;
    engine::Button& buy;
};

// A picture of what is sold, a line on what it does, and the gem price on the buy button.
Offer BuildOffer(const Context& context, const std::string& name, const std::string& title,
                 const std::string& icon, const std::string& text, const std::string& keys) {
    const kit::PopupFrame frame = kit::MakePopupFrame(context.canvas, name, title, kSize);
    // The keys argument is a prefix: "expand.towers" gives "expand.towers.title" here and
    // "expand.towers.description" below, so both entries must exist under it.
    Translated(frame.title, keys + ".title");
    engine::Object& glow =
        kit::Box(frame.content, "Glow", {0.5f, 0}, {300, 300}, {0.5f, 0.5f}, {0, 160});
    kit::Picture(glow, "ui/glow");
    IconTile(frame.content, "Tile", icon, {0.5f, 0}, {200, 200}, {0, 160});
    engine::Object& about =
        kit::Box(frame.content, "Description", {0.5f, 0}, {480, 110}, {0.5f, 0}, {0, 290});
    engine::Text& aboutText = kit::Label(about, text, 30, engine::TextAlign::Center, kit::kInk, 0);
    aboutText.style.wrap = true;
    Translated(aboutText, keys + ".description");
    engine::Button& buy = kit::Button(frame.content, "ButtonBuy", kit::Tone::Green, {0.5f, 1},
                                      {280, 90}, "", {0.5f, 1}, {0, -10});
    engine::Text& cost = PriceButton(buy, "icons/gems");
    return {frame, cost, buy};
}

}  // namespace

void BuildExpandPopups(const Context& context) {
    auto* popups = hud::FindInScene<game::PopupManager>(context.scene);

    const Offer section =
        BuildOffer(context, "ExpandTowers", "Wall Section", "icons/expand_towers",
                   "Push the wall out and make room for more towers.", "expand.towers");
    // The component goes on the popup's root, and the handlers hold on to it and not to the local
    // Offer, which is gone when this function returns.
    auto& towers = section.frame.root.AddComponent<game::ExpandTowers>();
    towers.cost = &section.cost;
    towers.buttonBuy = &section.buy;
    section.buy.onClick.push_back([&towers] { towers.Buy(); });
    ClosesPopup(section.frame.close, towers);

    const Offer barricade =
        BuildOffer(context, "ExpandBarricade", "Barricade", "icons/barricade",
                   "A sturdy barricade for the yard. It is decoration: the zombies pay it no mind.",
                   "expand.barricade");
    auto& sold = barricade.frame.root.AddComponent<game::ExpandBarricade>();
    sold.cost = &barricade.cost;
    sold.buttonBuy = &barricade.buy;
    barricade.buy.onClick.push_back([&sold] { sold.Buy(); });
    ClosesPopup(barricade.frame.close, sold);

    // Both popups are built whether or not a manager was found; without one they are just not
    // registered.
    if (popups) {
        popups->popupExpandTowers = &towers;
        popups->popupExpandBarricade = &sold;
    }
}

}  // namespace scenes::upgrades
