/*
 * Builds the victory popup shown for a wave: kills and coins on top, three reward cards in the
 * middle, and buttons to watch an ad for all rewards or claim below. Each card is a UIRewardCell
 * that handles its own press, while the two buttons call the UIPopupRewardMenu, which holds the
 * cells and the texts to fill. The finished menu is registered with the EnemyUIManager, if the
 * scene has one.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/UIPopupRewardMenu.h"
#include "game/menus/UIRewardCell.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/RewardPopups.h"

#include <array>

namespace scenes::rewards {
namespace {

constexpr glm::vec2 kMenuSize{660, 820};
constexpr glm::vec2 kCellSize{176, 250};
// A card's 176 plus a gap of 16, so three cards span 3 * 176 + 2 * 16 = 560 of the menu's 660.
constexpr float kCellStep = 192;
constexpr float kCellsTop = 190;

// The picture of each reward the victory table can hold.
const std::vector<game::RewardItemIcons>& RewardIcons() {
    static const std::vector<game::RewardItemIcons> icons{
        {"gems", "icons/gems_pile"},
        {"coins", "icons/coins_pile"},
        {"coins_buy", "icons/coins_sack"},
        {"refill", "icons/refill"},
        {"repair", "icons/repair"},
        {"tower_range", "icons/upgrade_range"},
        {"tower_damage", "icons/upgrade_damage"},
        {"tower_accuracy", "icons/upgrade_accuracy"},
        {"tower_headshot", "icons/upgrade_headshot"},
        {"workers", "icons/upgrade_workers"},
        {"speed", "icons/upgrade_speed"},
        {"carry", "icons/upgrade_capacity"},
        {"drones", "icons/upgrade_drones"},
        {"drones_ammo", "icons/upgrade_capacity"},
        {"drones_range", "icons/upgrade_range"},
        {"drones_damage", "icons/upgrade_damage"},
    };
    return icons;
}

// A reward card: its picture, name and badge; the bright card and the tick show while it is the
// one to claim. Pressing it chooses it.
game::UIRewardCell& BuildCell(engine::Object& content, int index) {
    // Cards are placed around the centre: index 0 is "RewardCell_1" at -192, index 1 sits at 0 and
    // index 2 at 192. Subtracting 1 centres exactly three cards, so another number needs another
    // formula as well as another loop bound.
    engine::Object& card =
        kit::Box(content, "RewardCell_" + std::to_string(index + 1), {0.5f, 0}, kCellSize,
                 {0.5f, 0}, {static_cast<float>(index - 1) * kCellStep, kCellsTop});
    kit::Picture(card, "ui/row", true);
    // This bright face lies above the plain card but below the picture and texts created after it.
    // It starts switched off, like the tick, so that no card looks chosen when built.
    engine::Object& chosen = kit::Fill(card, "Chosen");
    kit::Picture(chosen, "ui/row_active");
    chosen.SetActive(false);
    engine::Object& glow = kit::Box(card, "Glow", {0.5f, 0}, {150, 150}, {0.5f, 0}, {0, 8});
    kit::Picture(glow, "ui/glow").alpha = 0.5f;
    engine::Object& icon = kit::Box(card, "Icon", {0.5f, 0}, {104, 104}, {0.5f, 0}, {0, 22});
    // The gift is the card's starting picture; the cell gets a pointer to the image together with
    // the table of reward pictures.
    engine::Image& picture = kit::Picture(icon, "icons/gift");
    picture.preserveAspect = true;
    // A long name takes two lines rather than shrinking to nothing.
    engine::Object& title = kit::Box(card, "Title", {0.5f, 0}, {148, 60}, {0.5f, 0}, {0, 126});
    engine::Text& titleText = kit::Label(title, "", 28, engine::TextAlign::Center, kit::kInk, 0);
    titleText.style.wrap = true;
    engine::Object& badge = kit::Box(card, "Badge", {0.5f, 1}, {136, 48}, {0.5f, 1}, {0, -14});
    kit::Picture(badge, "ui/capsule");
    engine::Text& badgeText = kit::Label(kit::Fill(badge, "Text", 5), "", 28);
    engine::Object& check = kit::Box(card, "Check", {1, 0}, {62, 62}, {0.5f, 0.5f}, {-14, 14});
    kit::Picture(check, "ui/check").preserveAspect = true;
    check.SetActive(false);

    // Has to come before the lookup two lines down, which expects to find an Animator on the card.
    kit::Animate(card, kChoiceMotion);
    auto& cell = card.AddComponent<game::UIRewardCell>();
    cell.animator = card.GetComponent<engine::Animator>();
    cell.textTitle = &titleText;
    cell.textBadge = &badgeText;
    cell.imageIcon = &picture;
    cell.rewardItemIcons = RewardIcons();
    // The whole card is the button, and the press reaches the cell alone; no reward is claimed
    // here.
    kit::Pressable(card).onClick.push_back([&cell] { cell.Activate(); });
    return cell;
}

// The wave's kills and coins, side by side.
void BuildStats(engine::Object& content, game::UIPopupRewardMenu& menu) {
    // Both capsules are 240 wide and centred 140 to either side of the middle, which leaves 40
    // between them. They end at 78, the prompt takes 114 to 164 and the cards start at 190.
    const kit::Capsule kills = kit::MakeCapsule(content, "Kills", "icons/zombie", {0.5f, 0},
                                                {240, 58}, {0.5f, 0}, {-140, 20});
    menu.textZombiesKilled = &kills.text;
    const kit::Capsule coins = kit::MakeCapsule(content, "Coins", "icons/coins", {0.5f, 0},
                                                {240, 58}, {0.5f, 0}, {140, 20});
    menu.textGoldCollected = &coins.text;
    engine::Object& prompt = kit::Box(content, "Prompt", {0.5f, 0}, {560, 50}, {0.5f, 0}, {0, 114});
    kit::Inked(Caption(prompt, "main.claim_reward", "Claim your reward!", 34));
}

}  // namespace

void BuildVictoryMenu(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupRewardMenu", "Victory!", kMenuSize);
    auto& menu = frame.root.AddComponent<game::UIPopupRewardMenu>();
    frame.title.object().AddComponent<game::Translator>().textValue = "victory.title";
    // The wave goes on only through a claim or an ad, so the menu has no way out without one.
    frame.close.object().SetActive(false);

    BuildStats(frame.content, menu);
    // The cells are stored from left to right, so a cell's position in the list matches its index
    // on screen.
    for (int i = 0; i < 3; ++i) menu.rewardCells.push_back(&BuildCell(frame.content, i));

    // Measured up from the content's foot, the claim button takes 6 to 98 and this one 120 to 216,
    // so the ad offer stands 22 above it.
    engine::Button& ad =
        PictureButton(frame.content, "ButtonWatchAd", kit::Tone::Gold, "icons/ad_video",
                      "victory.claim_all", "Claim all", {0.5f, 1}, {380, 96}, {0.5f, 1}, {0, -120});
    ad.onClick.push_back([&menu] { menu.WatchAd(); });
    // The menu gets the ad button's object rather than the button, so it can show or hide the
    // offer as a whole; the claim button is not handed over.
    menu.rewardButton = &ad.object();
    engine::Button& claim = kit::Button(frame.content, "ButtonClaim", kit::Tone::Green, {0.5f, 1},
                                        {300, 92}, "Claim", {0.5f, 1}, {0, -6});
    Translate(claim, "main.claim");
    claim.onClick.push_back([&menu] { menu.Claim(); });

    if (auto* ui = hud::FindInScene<game::EnemyUIManager>(context.scene))
        ui->popupRewardMenu = &menu;
}

}  // namespace scenes::rewards
