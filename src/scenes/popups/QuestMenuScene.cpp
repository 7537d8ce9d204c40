/*
 * Builds the quest menu and the template for its rows. BuildQuestMenu registers BuildCell under a
 * name and gives the QuestMenu that name together with an empty column, so rows can be made later,
 * as quests need them. BuildCell lays out one card and hands its widgets to a QuestCell, whose
 * Claim runs when the button is pressed. The menu is registered with the PopupManager if the scene
 * has one.
 */
#include "scenes/popups/QuestMenuScene.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/PopupManager.h"
#include "game/menus/QuestMenu.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/RewardPopups.h"

namespace scenes {
namespace {

constexpr const char* kQuestTemplate = "QuestCell";
constexpr glm::vec2 kMenuSize{660, 960};
// A row and its gap take 132 + 10 = 142, so five rows fit whole and 90 of the sixth shows before
// the list has to scroll.
constexpr glm::vec2 kListSize{600, 800};
constexpr float kRowHeight = 132;
constexpr float kRowSpacing = 10;
constexpr float kTextLeft = 132;
// Keeps the text clear of the claim button, which takes 156 plus a margin of 14, or 170, and
// leaves 10 between them.
constexpr float kTextRight = 180;

// One quest's card: its icon, the goal, the progress bar, the reward and the claim button.
engine::Object& BuildCell(engine::Scene&, engine::Object* parent) {
    // The new row is attached to the given parent, which is dereferenced untested and so must not
    // be null.
    engine::Object& row = kit::Row(*parent, "QuestCell", kRowHeight);
    auto& cell = row.AddComponent<game::QuestCell>();

    engine::Object& tile = kit::Box(row, "Tile", {0, 0.5f}, {104, 104}, {0, 0.5f}, {14, 0});
    kit::Picture(tile, "ui/icon_tile");
    engine::Object& icon = kit::Fill(tile, "Icon", 12);
    // This picture and the gem on the claim button are placeholders; the cell keeps pointers to
    // both images so they can be changed for each quest.
    cell.icon = &kit::Picture(icon, "icons/hud_quests");
    cell.icon->preserveAspect = true;
    cell.checkmark = &kit::Box(tile, "Checkmark", {1, 1}, {48, 48}, {0.7f, 0.3f});
    kit::Picture(*cell.checkmark, "ui/check");

    engine::Object& desc = kit::Box(row, "Description", {0, 0}, {0, 52}, {0, 0}, {kTextLeft, 14});
    auto* descRect = desc.GetComponent<engine::RectTransform>();
    // Stretches the text with the row: its width is the row's less 132 + 180 = 312, so a row 600
    // wide leaves 288.
    descRect->anchorMax = {1, 0};
    descRect->sizeDelta.x = -(kTextLeft + kTextRight);
    cell.textDesc = &kit::Label(desc, "", 28, engine::TextAlign::Left, kit::kInk, 0);

    const kit::Bar bar =
        kit::MakeBar(row, "Progress", "green", {0, 1}, {270, 38}, {0, 1}, {kTextLeft, -20});
    cell.progressFill = &bar.fill;
    cell.progressText = &bar.text;

    engine::Button& claim = kit::Button(row, "ButtonClaim", kit::Tone::Green, {1, 0.5f}, {156, 96},
                                        "", {1, 0.5f}, {-14, 0});
    engine::Object& rewardIcon =
        kit::Box(claim.object(), "Icon", {0, 0.5f}, {46, 46}, {0, 0.5f}, {12, -4});
    cell.imageReward = &kit::Picture(rewardIcon, "icons/gems");
    cell.imageReward->preserveAspect = true;
    // The icon ends at 12 + 46 = 58 and the amount starts at 156 - 12 - 86 = 58, so the two just
    // meet. Widening either one makes them overlap.
    engine::Object& amount =
        kit::Box(claim.object(), "Label", {1, 0.5f}, {86, 60}, {1, 0.5f}, {-12, -4});
    cell.textReward = &kit::Label(amount, "", 34);
    cell.buttonClaim = &claim;
    // The cell is a component of the row that contains this button, so the captured reference
    // lasts as long as the button can be pressed.
    claim.onClick.push_back([&cell] { cell.Claim(); });

    cell.badgeClaim = &kit::AlertDot(claim.object(), {1, 0});
    engine::Object& preview =
        kit::Box(claim.object(), "BadgeReward", {0.5f, 0}, {120, 30}, {0.5f, 0.5f}, {0, 0});
    kit::Picture(preview, "ui/capsule_light");
    engine::Text& previewText = rewards::Caption(preview, "quests.reward", "Reward", 20);
    // The capsule behind the word is light, so the caption is switched to the dark ink colour.
    previewText.color = kit::kInk;
    previewText.style.outline = 0;  // ink on ink would blot the word out
    cell.badgeReward = &preview;
    return row;
}

}  // namespace

void BuildQuestMenu(engine::Scene& scene, engine::Object& canvas) {
    // Done before the menu is given the name, so the template can already be found when the first
    // quest row is made.
    engine::World::Get().RegisterTemplate(kQuestTemplate, BuildCell);
    const kit::PopupFrame frame = kit::MakePopupFrame(canvas, "QuestMenu", "Quests", kMenuSize);
    auto& menu = frame.root.AddComponent<game::QuestMenu>();
    menu.questTemplate = kQuestTemplate;
    frame.title.object().AddComponent<game::Translator>().textValue = "quests.title";
    rewards::Closes(frame.close, menu);

    engine::Object& view =
        kit::Box(frame.content, "Scroll", {0.5f, 0}, kListSize, {0.5f, 0}, {0, 24});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    // Starts with no height and grows through the size fitter as rows are added; the scroll view
    // uses that height as its content.
    engine::Object& rows = kit::Box(view, "Rows", {0.5f, 0}, {kListSize.x, 0}, {0.5f, 0});
    auto& layout = rows.AddComponent<engine::LayoutGroup>();
    layout.kind = engine::LayoutGroup::Kind::Column;
    layout.spacing = kRowSpacing;
    layout.controlChildWidth = true;
    layout.childAlignment = engine::ChildAlignment::UpperCenter;
    rows.AddComponent<engine::ContentSizeFitter>();
    scroll.content = rows.GetComponent<engine::RectTransform>();
    // The quest rows belong in this column, not in the view around it; elsewhere they would miss
    // the layout and would not scroll.
    menu.container = &rows;

    if (auto* popups = hud::FindInScene<game::PopupManager>(scene)) popups->popupQuestMenu = &menu;
}

}  // namespace scenes
