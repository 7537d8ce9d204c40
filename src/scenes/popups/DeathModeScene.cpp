/*
 * Builds the death mode offer: a description, a picture with an info line on a capsule, and the
 * two answers. The component on the popup's root gets only the two texts to fill in; the buttons
 * reach it through their click handlers. An answer ends in either Accept or Reject, since the
 * close button is wired to Reject as well. The popup manager receives the offer once it is fully
 * wired.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/DeathModePopup.h"
#include "game/menus/PopupManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/RewardPopups.h"

namespace scenes::rewards {

void BuildDeathModeOffer(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupDeathMode", "Death Mode", {620, 780});
    auto& offer = frame.root.AddComponent<game::DeathModePopup>();
    frame.title.object().AddComponent<game::Translator>().textValue = "death_mode_title";
    // Closing the offer is an answer too: it declines.
    frame.close.onClick.push_back([&offer] { offer.Reject(); });

    engine::Object& text =
        kit::Box(frame.content, "Description", {0.5f, 0}, {520, 150}, {0.5f, 0}, {0, 6});
    offer.textDescription = &kit::Inked(kit::Label(text, "", 32));
    offer.textDescription->style.wrap = true;

    // The glow, the icon and the info capsule share one anchor, so they move together when its
    // height is changed; the capsule is centred 120 below that point.
    engine::Object& glow = kit::Box(frame.content, "Glow", {0.5f, 0.47f}, {300, 300});
    kit::Picture(glow, "ui/glow");
    Icon(frame.content, "Icon", "icons/death_mode", {0.5f, 0.47f}, {170, 170});
    engine::Object& info =
        kit::Box(frame.content, "Info", {0.5f, 0.47f}, {420, 60}, {0.5f, 0.5f}, {0, 120});
    kit::Picture(info, "ui/capsule");
    offer.textInfo = &kit::Label(kit::Fill(info, "Text", 8), "", 34);

    // With a width of 250 and centres at 130 and -130, the buttons span 5 to 255 and -255 to -5,
    // so 10 is left between them.
    engine::Button& accept = kit::Button(frame.content, "ButtonAccept", kit::Tone::Red, {0.5f, 1},
                                         {250, 92}, "Death Mode!", {0.5f, 1}, {130, -6});
    Translate(accept, "death_mode_button_yes");
    accept.onClick.push_back([&offer] { offer.Accept(); });
    engine::Button& decline =
        kit::Button(frame.content, "ButtonDecline", kit::Tone::Blue, {0.5f, 1}, {250, 92},
                    "No, thanks", {0.5f, 1}, {-130, -6});
    Translate(decline, "death_mode_button_no");
    decline.onClick.push_back([&offer] { offer.Reject(); });

    context.popups.popupDeathMode = &offer;
}

}  // namespace scenes::rewards
