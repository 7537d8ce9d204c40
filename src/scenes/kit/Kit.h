#pragma once

#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

/// The interface's shared look: boxes, pictures and texts over the art in art/ui, and the pieces
/// every screen is made of (panels, buttons, tabs, bars, badges, capsules, rows, popup frames),
/// with the open and close motions they play.
namespace scenes::kit {

inline constexpr const char* kFont = "Roboto:style=Black";
inline constexpr float kOutline = 3;
inline const engine::Color kInk = engine::Color::Rgb(0x2a2033);
inline const engine::Color kPaper = engine::Color::Rgb(0xf7ecd2);
inline const engine::Color kGreenText = engine::Color::Rgb(0x3c8f2c);

/// The button colours: green buys or confirms, gold selects or shows an ad, blue opens, red
/// closes, grey cannot be pressed.
enum class Tone { Green, Gold, Blue, Red, Grey };

/// The canvases above the HUD (0), back to front: the popups (the one opened last on top), the
/// tutorial's arrow and text, the reward popup.
inline constexpr int kPopupCanvasOrder = 5;
inline constexpr int kTutorialCanvasOrder = 8;
inline constexpr int kRewardCanvasOrder = 10;

/// Motions made in code, by controller name.
inline constexpr const char* kPopupMotion = "ui_popup";    // trigger "Close"; frame child
inline constexpr const char* kPanelMotion = "ui_panel";    // bool "Close"
inline constexpr const char* kOfferMotion = "ui_offer";    // trigger "Close"
inline constexpr const char* kBannerMotion = "ui_banner";  // shows itself, then leaves
inline constexpr const char* kPulseMotion = "ui_pulse";    // trigger "Active"
/// Registers the motions above; every scene with an interface calls it once when built.
void RegisterMotions();
/// An animator playing one of the motions on an object.
engine::Object& Animate(engine::Object& object, const std::string& motion);

/// A box at an anchor of its parent: `pivot` is the point of the box that sits on the anchor
/// moved by `offset` (canvas units, y down).
engine::Object& Box(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                    glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}, glm::vec2 offset = {0, 0});
/// A box over the whole parent, less an inset.
engine::Object& Fill(engine::Object& parent, const std::string& name, float inset = 0);
/// A picture over its object's box; only pictures that stop the pointer block the field.
engine::Image& Picture(engine::Object& object, const std::string& sprite, bool blocks = false);
/// A text over its object's box, outlined in ink unless told otherwise.
engine::Text& Label(engine::Object& object, const std::string& text, float size,
                    engine::TextAlign align = engine::TextAlign::Center,
                    engine::Color colour = engine::Color::White(), float outline = kOutline);

/// Writes a text in ink without an outline, as every text on paper is; white outlined texts are
/// for buttons, ribbons and the dark capsules and bars.
engine::Text& Inked(engine::Text& text);

/// A nine-slice panel: slate for the HUD's bars, paper for the insides of menus.
engine::Object& Panel(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 size, bool paper = false, glm::vec2 pivot = {0.5f, 0.5f},
                      glm::vec2 offset = {0, 0});
/// A coloured button with a caption (its child "Label"); an empty caption leaves none.
engine::Button& Button(engine::Object& parent, const std::string& name, Tone tone, glm::vec2 anchor,
                       glm::vec2 size, const std::string& caption, glm::vec2 pivot = {0.5f, 0.5f},
                       glm::vec2 offset = {0, 0});
/// A coloured button that shows an icon (its child "Icon") and, when given, a caption below it.
engine::Button& IconButton(engine::Object& parent, const std::string& name, Tone tone,
                           const std::string& icon, glm::vec2 anchor, glm::vec2 size,
                           const std::string& caption = "", glm::vec2 pivot = {0.5f, 0.5f},
                           glm::vec2 offset = {0, 0});
/// A tab of a menu's tab row.
engine::Button& Tab(engine::Object& parent, const std::string& name, const std::string& caption,
                    bool on, glm::vec2 size);

struct Bar {
    engine::Object& root;
    engine::Image& fill;
    engine::Text& text;
};
/// A framed bar that fills from the left in one of the bar colours ("green", "gold", "red",
/// "blue"), with a caption over it.
Bar MakeBar(engine::Object& parent, const std::string& name, const std::string& colour,
            glm::vec2 anchor, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f},
            glm::vec2 offset = {0, 0});

/// A small level badge with its number.
engine::Text& Badge(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                    const std::string& text, glm::vec2 offset = {0, 0});
/// A red dot that calls for attention.
engine::Object& AlertDot(engine::Object& parent, glm::vec2 anchor);

struct Capsule {
    engine::Object& root;
    engine::Text& text;
};
/// A dark counter capsule with an icon sitting on its left end.
Capsule MakeCapsule(engine::Object& parent, const std::string& name, const std::string& icon,
                    glm::vec2 anchor, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f},
                    glm::vec2 offset = {0, 0});

/// Makes the object a button that sounds when pressed: the click, or with `sideMenu` the sound
/// of a side menu opening.
engine::Button& Pressable(engine::Object& object, bool sideMenu = false);

/// A row of a menu's list: a paper card of a fixed height that a column lays out.
engine::Object& Row(engine::Object& parent, const std::string& name, float height);

struct PopupFrame {
    engine::Object& root;     // the whole screen, dimmed; the popup component goes here
    engine::Object& frame;    // the moving card
    engine::Object& content;  // inside the card, below the title
    engine::Text& title;
    engine::Button& close;
};
/// A popup: a dimmed screen that stops the pointer, a wooden card with a red title ribbon and a
/// close button, and the popup motion, on a canvas of its own above the HUD. It starts hidden.
PopupFrame MakePopupFrame(engine::Object& parent, const std::string& name, const std::string& title,
                          glm::vec2 size);

}  // namespace scenes::kit
