/*
 * Builds the shop popup as two layers in one frame: a locked notice with a chest and a lock, then
 * the ladder of free gems on a paper panel that covers it. BuildShopPopup lays down the notice
 * first because later siblings draw over earlier ones. Inside the ladder, each step is a
 * UIShopCellAd handed to one UIShopAds component, which also takes the claim button and its
 * presses. The ShopPopup then gets the ladder, and the scene's PopupManager, if found, gets the
 * ShopPopup.
 */
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/data/Translator.h"
#include "game/menus/PopupManager.h"
#include "game/rewards/ShopPopup.h"
#include "game/rewards/UIShopAds.h"
#include "game/rewards/UIShopCellAd.h"
#include "scenes/ads/AdParts.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/game/HudFind.h"

#include <fmt/format.h>

#include <algorithm>

namespace scenes::ads {
namespace {

constexpr glm::vec2 kSize{640, 640};
constexpr std::size_t kLeastCells = 5;
constexpr float kLadderWidth = 560;
constexpr float kCellGap = 8;
constexpr float kCellHeight = 170;

// One cell a step, and more when the configuration in use has more steps.
std::size_t CellCount() {
    // The manager and its gm() may each be null here, and either case counts as zero configured
    // steps. An empty list then gives 5 cells, and a list of 7 gives 7. The count is read once,
    // while the popup is built, so a later change of configuration adds no cells.
    const game::DataManager* data = game::DataManager::Instance.get();
    const std::size_t configured =
        data && data->gm() ? data->gm()->settings.shopAdsRewards.size() : 0;
    return std::max(kLeastCells, configured);
}

// The cells share the ladder's width evenly, so their number sets their size. With 5 cells each is
// (560 - 4 * 8) / 5 = 105.6 wide and they start 113.6 apart; the last begins at 454.4 and ends at
// 560. The count must be above zero, which CellCount ensures.
game::UIShopCellAd& BuildCell(engine::Object& ladder, std::size_t index, std::size_t count) {
    const float width =
        (kLadderWidth - kCellGap * static_cast<float>(count - 1)) / static_cast<float>(count);
    const float x = static_cast<float>(index) * (width + kCellGap);
    engine::Object& root = kit::Box(ladder, fmt::format("Cell_{}", index), {0, 0},
                                    {width, kCellHeight}, {0, 0}, {x, 60});
    kit::Picture(root, "ui/row");
    auto& cell = root.AddComponent<game::UIShopCellAd>();
    // The active face is created before the number, gems and amount so that they stay visible on
    // top of it; the completed face comes after them and lies over them.
    engine::Object& active = kit::Fill(root, "Active");
    kit::Picture(active, "ui/row_active");
    cell.stateActive = &active;
    engine::Object& step = kit::Box(root, "Step", {0.5f, 0}, {width, 30}, {0.5f, 0}, {0, 8});
    kit::Label(step, fmt::format("{}", index + 1), 24, engine::TextAlign::Center, kit::kInk, 0);
    Icon(root, "Gem", index == 0 ? "icons/gems_few" : "icons/gems_pile", {0.5f, 0.45f},
         {width * 0.7f, width * 0.7f});
    engine::Object& amount = kit::Box(root, "Amount", {0.5f, 1}, {width, 40}, {0.5f, 1}, {0, -10});
    cell.textAmount = &kit::Inked(kit::Label(amount, "", 32));
    engine::Object& done = kit::Fill(root, "Completed");
    kit::Picture(done, "ui/row_done");
    Icon(done, "Check", "ui/check", {0.5f, 0.45f}, {width * 0.6f, width * 0.6f});
    cell.stateCompleted = &Hidden(done);
    return cell;
}

// The ladder of free gems: its steps, the claim button and a word on how it works.
void BuildLadder(engine::Object& content, game::ShopPopup& shop) {
    engine::Object& ladder =
        kit::Box(content, "FreeGems", {0.5f, 0}, {kLadderWidth, 520}, {0.5f, 0}, {0, 0});
    kit::Picture(ladder, "ui/panel_paper");  // over the locked shop's words
    auto& ads = ladder.AddComponent<game::UIShopAds>();
    engine::Object& heading =
        kit::Box(ladder, "Heading", {0.5f, 0}, {kLadderWidth, 50}, {0.5f, 0}, {0, 6});
    Caption(heading, "shop.free_gems", "Free Gems", 40, engine::TextAlign::Center, kit::kInk, 0);
    const std::size_t count = CellCount();
    for (std::size_t i = 0; i < count; ++i) ads.cells.push_back(&BuildCell(ladder, i, count));

    // Cells take 60 to 230 of the panel's height, this button 262 to 362 and the explanation 384
    // to 494, out of 520. The offsets are not derived from one another, so a taller cell means
    // moving the rest by hand.
    engine::Button& claim = kit::Button(ladder, "ButtonClaim", kit::Tone::Gold, {0.5f, 0},
                                        {380, 100}, "", {0.5f, 0}, {0, 262});
    engine::Object& mark =
        Icon(claim.object(), "AdMark", "icons/ad_video", {0, 0.5f}, {62, 62}, {50, -2});
    engine::Object& label =
        kit::Box(claim.object(), "Label", {0.5f, 0.5f}, {260, 80}, {0.5f, 0.5f}, {30, -3});
    ads.textButton = &kit::Label(label, "", 40);
    // The handler keeps a reference to the component, so ads must live as long as the button,
    // which sits inside the object carrying it.
    claim.onClick.push_back([&ads] { ads.OnClick(); });
    ads.button = &claim;
    ads.buttonAdObject = &mark;

    engine::Object& about =
        kit::Box(ladder, "About", {0.5f, 0}, {kLadderWidth, 110}, {0.5f, 0}, {0, 384});
    Caption(about, "shop.free_gems_about",
            "The first step is free, each next one needs an ad. Take them all and the ladder "
            "starts over later.",
            26, engine::TextAlign::Center, kit::kInk, 0)
        .style.wrap = true;
    shop.shopAds = &ads;
}

}  // namespace

void BuildShopPopup(engine::Scene& scene, engine::Object& canvas) {
    const kit::PopupFrame frame = kit::MakePopupFrame(canvas, "PopupShop", "Shop", kSize);
    frame.title.object().AddComponent<game::Translator>().textValue = "shop.title";
    // What the shop shows while its ladder is still locked away.
    engine::Object& glow = kit::Box(frame.content, "Glow", {0.5f, 0.3f}, {300, 300});
    kit::Picture(glow, "ui/glow");
    Icon(frame.content, "Chest", "icons/gems_chest", {0.5f, 0.3f}, {180, 180});
    Icon(frame.content, "Lock", "ui/lock", {0.5f, 0.3f}, {64, 74}, {74, 62});
    engine::Object& locked =
        kit::Box(frame.content, "Locked", {0.5f, 0.58f}, {520, 160}, {0.5f, 0.5f});
    Caption(locked, "shop.locked", "Free gems unlock as you hold more waves.", 32,
            engine::TextAlign::Center, kit::kInk, 0)
        .style.wrap = true;
    auto& shop = frame.root.AddComponent<game::ShopPopup>();
    ClosesPopup(frame.close, shop);
    BuildLadder(frame.content, shop);
    // Without a manager in the scene the popup is still built, just not registered.
    if (auto* popups = hud::FindInScene<game::PopupManager>(scene)) popups->popupShop = &shop;
}

}  // namespace scenes::ads
