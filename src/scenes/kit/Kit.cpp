/*
 * Builds the interface's pieces out of scene objects in two layers. Box and Fill create a child
 * object with its rectangle, while Picture, Label, Pressable and Animate add components to an
 * object that already exists. The larger pieces chain these: a rectangle first, then a picture,
 * then texts or icons as children. What a piece returns is what its caller goes on to change, such
 * as a bar's fill or a popup's content, so most values set here are starting values.
 */
#include "scenes/kit/Kit.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/services/ButtonSoundPlayer.h"
#include "scenes/kit/LockedLook.h"

#include <algorithm>
#include <array>

namespace scenes::kit {
namespace {

// Indexed by the value of Tone, so the order must match the enum: Tone::Blue is 2 and gives
// "ui/button_blue". A tone added without a name at the same position would read past the end.
constexpr std::array kToneNames{"green", "gold", "blue", "red", "grey"};
// How far the popup ribbon's folded ends reach into it, beyond the title's inset.
constexpr float kRibbonEnds = 26;

std::string ButtonSprite(Tone tone) {
    return std::string("ui/button_") + kToneNames[static_cast<std::size_t>(tone)];
}

}  // namespace

engine::Object& Animate(engine::Object& object, const std::string& motion) {
    object.AddComponent<engine::Animator>().SetController(engine::Controller::Load(motion));
    return object;
}

// The anchor is a single point, so `sizeDelta` is the box's own size. With anchor {1, 0}, a
// centred pivot and offset {-14, 14}, the box's middle lies 14 left of and 14 below the parent's
// top right corner.
engine::Object& Box(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 size, glm::vec2 pivot, glm::vec2 offset) {
    engine::Object& object = parent.scene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor);
    rect.pivot = pivot;
    rect.sizeDelta = size;
    rect.anchoredPosition = offset;
    return object;
}

// Here the rectangle follows its parent, so a caller that changes `sizeDelta` afterwards trims the
// stretched box rather than giving it a size.
engine::Object& Fill(engine::Object& parent, const std::string& name, float inset) {
    engine::Object& object = parent.scene().CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().Stretch(inset);
    return object;
}

engine::Image& Picture(engine::Object& object, const std::string& sprite, bool blocks) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.raycastTarget = blocks;
    return image;
}

// `size` is the largest size, not a fixed one: the text stays on one line and shrinks to fit its
// box, down to half. A 44 title may go down to 22.
engine::Text& Label(engine::Object& object, const std::string& text, float size,
                    engine::TextAlign align, engine::Color colour, float outline) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFont(kFont);
    label.style.size = size;
    label.color = colour;
    label.style.outline = outline;
    label.style.outlineColor = kInk;
    label.style.align = align;
    label.style.verticalAlign = engine::TextVerticalAlign::Middle;
    label.style.wrap = false;
    label.style.shrinkToFit = true;
    label.style.minSize = size * 0.5f;
    return label;
}

// Meant for a text that Label has already set up: it overrides the colour and outline width and
// leaves size, alignment and shrinking alone.
engine::Text& Inked(engine::Text& text) {
    text.color = kInk;
    text.style.outline = 0;
    return text;
}

engine::Object& Panel(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 size, bool paper, glm::vec2 pivot, glm::vec2 offset) {
    engine::Object& panel = Box(parent, name, anchor, size, pivot, offset);
    Picture(panel, paper ? "ui/panel_paper" : "ui/panel_slate", true);
    return panel;
}

// Adds no picture of its own; the callers here first give the object one that stops the pointer.
engine::Button& Pressable(engine::Object& object, bool sideMenu) {
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<game::ButtonSoundPlayer>().sideMenu = sideMenu;
    return button;
}

engine::Button& Button(engine::Object& parent, const std::string& name, Tone tone, glm::vec2 anchor,
                       glm::vec2 size, const std::string& caption, glm::vec2 pivot,
                       glm::vec2 offset) {
    engine::Object& object = Box(parent, name, anchor, size, pivot, offset);
    Picture(object, ButtonSprite(tone), true);
    auto& button = Pressable(object);
    // A grey button already wears the sprite that LockedLook would switch to, so it goes without
    // and keeps its default disabled tint.
    if (tone != Tone::Grey) {
        // Locked, it turns grey instead of darkening, so its caption and icon stay legible.
        object.AddComponent<LockedLook>();
        // The swapped sprite alone shows the lock; a darker tint on top would dim the grey and the
        // caption.
        button.disabledTint = engine::Color::White();
    }
    if (!caption.empty()) {
        engine::Object& text = Fill(object, "Label", 10);
        // With y pointing down, -3 lifts the caption slightly above the middle.
        text.GetComponent<engine::RectTransform>()->anchoredPosition = {0, -3};
        Label(text, caption, size.y * 0.42f);
    }
    return button;
}

engine::Button& IconButton(engine::Object& parent, const std::string& name, Tone tone,
                           const std::string& icon, glm::vec2 anchor, glm::vec2 size,
                           const std::string& caption, glm::vec2 pivot, glm::vec2 offset) {
    // The empty caption keeps Button from making its own centred "Label", so the one added below
    // is the only child of that name.
    engine::Button& button = Button(parent, name, tone, anchor, size, "", pivot, offset);
    engine::Object& object = button.object();
    // A caption makes the icon smaller and moves it up. On a 100 by 80 button the icon is 52.8
    // wide and centred 36.8 from the top when alone, but 41.6 wide and centred at 30.4 above a
    // caption.
    const float side = std::min(size.x, size.y) * (caption.empty() ? 0.66f : 0.52f);
    engine::Object& picture =
        Box(object, "Icon", {0.5f, caption.empty() ? 0.46f : 0.38f}, {side, side});
    Picture(picture, icon).preserveAspect = true;
    if (!caption.empty()) {
        engine::Object& text = Box(object, "Label", {0.5f, 0.78f}, {size.x - 12, size.y * 0.3f});
        Label(text, caption, size.y * 0.2f);
    }
    return button;
}

// `on` only picks the picture at creation. The tab can be pressed either way, and nothing here
// changes its look when another tab is chosen.
engine::Button& Tab(engine::Object& parent, const std::string& name, const std::string& caption,
                    bool on, glm::vec2 size) {
    engine::Object& object = Box(parent, name, {0, 0}, size);
    Picture(object, on ? "ui/tab_on" : "ui/tab_off", true);
    engine::Object& text = Fill(object, "Label", 8);
    Label(text, caption, size.y * 0.42f);
    return Pressable(object);
}

Bar MakeBar(engine::Object& parent, const std::string& name, const std::string& colour,
            glm::vec2 anchor, glm::vec2 size, glm::vec2 pivot, glm::vec2 offset) {
    engine::Object& root = Box(parent, name, anchor, size, pivot, offset);
    Picture(root, "ui/bar_frame", true);
    // The inset grows with the bar so that the fill stays within the frame: 6.4 for a bar 40 high.
    engine::Object& fillObject = Fill(root, "Fill", size.y * 0.16f);
    engine::Image& fill = Picture(fillObject, "ui/bar_fill_" + colour);
    fill.type = engine::Image::Type::Filled;
    engine::Object& caption = Fill(root, "Text", 2);
    engine::Text& text =
        Label(caption, "", size.y * 0.62f, engine::TextAlign::Center, engine::Color::White(), 2.5f);
    return {root, fill, text};
}

// Returns the number's text, not the badge, so that the caller can update it. The picture lets the
// pointer through to whatever the badge sits on.
engine::Text& Badge(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                    const std::string& text, glm::vec2 offset) {
    engine::Object& badge = Box(parent, name, anchor, {64, 28}, {0.5f, 0.5f}, offset);
    Picture(badge, "ui/badge_level");
    engine::Object& caption = Fill(badge, "Text", 3);
    return Label(caption, text, 19, engine::TextAlign::Center, engine::Color::White(), 2);
}

engine::Object& AlertDot(engine::Object& parent, glm::vec2 anchor) {
    engine::Object& dot = Box(parent, "Alert", anchor, {30, 30});
    Picture(dot, "ui/badge_alert");
    return dot;
}

Capsule MakeCapsule(engine::Object& parent, const std::string& name, const std::string& icon,
                    glm::vec2 anchor, glm::vec2 size, glm::vec2 pivot, glm::vec2 offset) {
    engine::Object& root = Box(parent, name, anchor, size, pivot, offset);
    Picture(root, "ui/capsule", true);
    // The icon is taller than the capsule and sticks out of its left end. At 160 by 40 it is 46
    // wide, centred 14.7 from that end, and so reaches from -8.3 to 37.7.
    const float side = size.y * 1.15f;
    engine::Object& picture =
        Box(root, "Icon", {0, 0.5f}, {side, side}, {0.5f, 0.5f}, {side * 0.32f, 0});
    Picture(picture, icon).preserveAspect = true;
    // Takes the width the icon leaves, moved right to clear it: in the same 160 by 40 capsule the
    // text runs from 45.4 to 151.4. The capsule must be wider than `side` + 8, or no width is
    // left.
    engine::Object& caption = Box(root, "Text", {0.5f, 0.5f}, {size.x - side - 8, size.y - 8},
                                  {0.5f, 0.5f}, {side * 0.4f, -1});
    engine::Text& text = Label(caption, "", size.y * 0.52f);
    return {root, text};
}

engine::Object& Row(engine::Object& parent, const std::string& name, float height) {
    engine::Object& row = Box(parent, name, {0, 0}, {100, height});
    Picture(row, "ui/row", true);
    return row;
}

PopupFrame MakePopupFrame(engine::Object& parent, const std::string& name, const std::string& title,
                          glm::vec2 size) {
    engine::Object& root = Fill(parent, name);
    root.AddComponent<engine::Canvas>().sortOrder = kPopupCanvasOrder;
    Picture(root, "ui/dim", true).alpha = 0.6f;
    // The name "Frame" is the part that the popup motion scales, so the two must change together.
    // The card grows and shrinks while the dimmed root around it keeps its size.
    engine::Object& frame = Box(root, "Frame", {0.5f, 0.5f}, size);
    Picture(frame, "ui/popup_frame", true);
    // Centred on the card's top edge, so half of its 92 height stands above the card.
    engine::Object& ribbon = Box(frame, "Ribbon", {0.5f, 0}, {size.x * 0.7f, 92});
    Picture(ribbon, "ui/popup_ribbon");
    engine::Object& heading = Fill(ribbon, "Title", 16);
    auto* headingRect = heading.GetComponent<engine::RectTransform>();
    headingRect->anchoredPosition = {0, -4};
    // The title keeps to the ribbon's band, clear of its folded ends.
    headingRect->sizeDelta.x -= 2 * kRibbonEnds;
    engine::Text& titleText = Label(heading, title, 44);
    engine::Object& closeObject =
        Box(frame, "ButtonClose", {1, 0}, {76, 80}, {0.5f, 0.5f}, {-14, 14});
    Picture(closeObject, "ui/button_close", true);
    engine::Button& close = Pressable(closeObject);
    engine::Object& content = Fill(frame, "Content", 34);
    auto* contentRect = content.GetComponent<engine::RectTransform>();
    // Losing 40 in height and moving down by 20 leaves the bottom edge in place and lowers the top
    // by 40, which makes room for the ribbon's lower half.
    contentRect->sizeDelta.y -= 40;
    contentRect->anchoredPosition = {0, 20};
    Animate(root, kPopupMotion);
    root.SetActive(false);
    return {root, frame, content, titleText, close};
}

}  // namespace scenes::kit
