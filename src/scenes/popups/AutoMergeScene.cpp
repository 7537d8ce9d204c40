/*
 * Builds the auto-merge offer as a popup on the canvas and registers it with the popup manager.
 * The kit supplies the frame, a component on its root holds the behaviour, and the code between
 * adds pictures, texts and buttons and gives that component pointers to the parts it works with.
 * Clicks then travel back from the buttons into the component, which handles the purchase or the
 * ad.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopupAutoMerge.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/RewardPopups.h"

namespace scenes::rewards {
namespace {

constexpr glm::vec2 kOfferSize{600, 700};
constexpr glm::vec2 kButtonSize{240, 96};

// The price or amount a button shows beside its picture.
engine::Text& OfferButton(engine::Button& button) {
    // The caption is found by the child name "Label", so a button passed here must have such a
    // child with a Text on it.
    return *button.object().FindChild("Label")->GetComponent<engine::Text>();
}

}  // namespace

void BuildAutoMergeOffer(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupAutoMerge", "Auto-merge", kOfferSize);
    auto& offer = frame.root.AddComponent<game::UIPopupAutoMerge>();
    frame.title.object().AddComponent<game::Translator>().textValue = "automerge.title";
    Closes(frame.close, offer);

    engine::Object& glow = kit::Box(frame.content, "Glow", {0.5f, 0.26f}, {320, 320});
    kit::Picture(glow, "ui/glow");
    Icon(frame.content, "Icon", "icons/hud_auto_merge", {0.5f, 0.26f}, {180, 180});
    engine::Object& uses = kit::Box(frame.content, "Description", {0.5f, 0.6f}, {500, 130});
    offer.textUses = &kit::Inked(kit::Label(uses, "", 32));
    offer.textUses->style.wrap = true;

    // The two buttons are 240 wide and centred 130 to either side of the middle, so they span -250
    // to -10 and 10 to 250, with 20 between them.
    engine::Button& buy = PictureButton(frame.content, "ButtonBuy", kit::Tone::Green, "icons/gems",
                                        "", "0", {0.5f, 1}, kButtonSize, {0.5f, 1}, {-130, -6});
    offer.textCostGem = &OfferButton(buy);
    // The handler refers to the component, not to the local frame, so it outlasts this function
    // but needs the component to live as long as the button.
    buy.onClick.push_back([&offer] { offer.BuyAutoMerge(); });
    offer.buttonBuy = &buy;

    engine::Button& ad = PictureButton(frame.content, "ButtonAd", kit::Tone::Gold, "icons/ad_video",
                                       "", "+", {0.5f, 1}, kButtonSize, {0.5f, 1}, {130, -6});
    offer.textButton = &OfferButton(ad);
    ad.onClick.push_back([&offer] { offer.ShowAd(); });
    offer.buttonAd = &ad;

    context.popups.popupAutoMerge = &offer;
}

}  // namespace scenes::rewards
