/*
 * Holds the shared building blocks of the upgrade screens: row columns, picture tiles, price
 * buttons, translated texts and close handlers. Most create objects under a given parent and
 * return the part the caller will want to fill or wire. FitToRows differs: it adds a component to
 * a finished popup, so the frame and its column of rows must exist first.
 */
#include "scenes/popups/UpgradeParts.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/UIPopup.h"
#include "scenes/kit/FitsList.h"

namespace scenes::upgrades {

namespace {
// The paper left under the last row, and what the shop button takes with its gap above it.
constexpr float kListFoot = 30;
// Includes the list's foot of 30, so a visible shop button adds 102 - 30 = 72 to the card's
// height.
constexpr float kShopRoom = 102;
}  // namespace

// The component gets the height the card needs besides its rows. The content's sizeDelta.y is
// negative when it is inset from the card, so negating it gives the height lost to title band and
// edges. With an inset of 120 and a top of 112, that is 120 + 112 + 30 = 262. The rows object must
// carry a LayoutGroup, as RowColumn's result does.
void FitToRows(const kit::PopupFrame& frame, const engine::Object& rows, float top,
               const engine::Object* shop, bool tabbed) {
    auto& fit = frame.root.AddComponent<kit::FitsList>();
    fit.card = frame.frame.GetComponent<engine::RectTransform>();
    fit.list = rows.GetComponent<engine::LayoutGroup>();
    // The content is inset from the card's edges and its title band.
    fit.around =
        -frame.content.GetComponent<engine::RectTransform>()->sizeDelta.y + top + kListFoot;
    fit.extra = shop;
    fit.extraHeight = kShopRoom - kListFoot;
    fit.keepsTop = tabbed;
}

engine::Object& RowColumn(engine::Object& parent, glm::vec2 size, float top) {
    engine::Object& column = kit::Box(parent, "Rows", {0.5f, 0}, size, {0.5f, 0}, {0, top});
    auto& layout = column.AddComponent<engine::LayoutGroup>();
    layout.kind = engine::LayoutGroup::Kind::Column;
    layout.spacing = kRowSpacing;
    layout.controlChildWidth = true;
    layout.childAlignment = engine::ChildAlignment::UpperCenter;
    return column;
}

engine::Text& InkText(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 size, glm::vec2 pivot, glm::vec2 offset, const std::string& text,
                      float textSize, engine::TextAlign align) {
    engine::Object& box = kit::Box(parent, name, anchor, size, pivot, offset);
    return kit::Label(box, text, textSize, align, kit::kInk, 0);
}

engine::Object& IconTile(engine::Object& parent, const std::string& name, const std::string& icon,
                         glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    engine::Object& tile = kit::Box(parent, name, anchor, size, {0.5f, 0.5f}, offset);
    kit::Picture(tile, "ui/icon_tile");
    // The margin grows with the tile: a tile of 220 gets 30.8. It is taken from the width alone,
    // which suits square tiles.
    engine::Object& picture = kit::Fill(tile, "Icon", size.x * 0.14f);
    kit::Picture(picture, icon).preserveAspect = true;
    return tile;
}

engine::Text& PriceButton(engine::Button& button, const std::string& currencyIcon) {
    engine::Object& object = button.object();
    engine::Object& coin = kit::Box(object, "Currency", {0, 0.5f}, {46, 46}, {0, 0.5f}, {14, -3});
    kit::Picture(coin, currencyIcon).preserveAspect = true;
    engine::Object& amount = kit::Box(object, "Amount", {1, 0.5f}, {0, 52}, {1, 0.5f}, {-16, -4});
    // Stretches the amount across the button instead of giving it a fixed width. The coin ends at
    // 14 + 46 = 60 and the amount stops 16 before the right edge, hence 76 less than the button: a
    // button of 186 leaves 110 for the number.
    amount.GetComponent<engine::RectTransform>()->anchorMin = {0, 0.5f};
    amount.GetComponent<engine::RectTransform>()->sizeDelta.x = -76;
    return kit::Label(amount, "", 34);
}

void Translated(engine::Text& text, const std::string& key) {
    text.object().AddComponent<game::Translator>().textValue = key;
}

// Depends on the button having a direct "Label" child with a Text; otherwise it does nothing and
// the caption stays as built.
void TranslatedCaption(engine::Button& button, const std::string& key) {
    if (engine::Object* label = button.object().FindChild("Label"))
        if (auto* text = label->GetComponent<engine::Text>()) Translated(*text, key);
}

void ClosesPopup(engine::Button& button, game::UIPopup& popup) {
    button.onClick.push_back([&popup] { popup.Close(); });
}

}  // namespace scenes::upgrades
