#pragma once

#include "engine/render/TextLayout.h"
#include "scenes/kit/Kit.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace engine {
class Button;
class Object;
class Scene;
class Text;
}  // namespace engine

namespace game {
class PopupManager;
class UIPopup;
}  // namespace game

namespace scenes {

/// The popups that hand out rewards and news over the battle's interface: the shared reward
/// popup, the victory menu after a won wave, the game-over screen, the auto-merge offer, the
/// death-mode offer and the new-zombie notice. Each is registered with the popup manager and the
/// battle's interface manager. Call it once the interface's canvas and its managers exist.
void BuildRewardPopups(engine::Scene& scene);

namespace rewards {

/// What the popups' builders share.
struct Context {
    engine::Scene& scene;
    engine::Object& canvas;
    game::PopupManager& popups;
};

/// The context of the scene's interface: its canvas and its popup manager; none until both
/// exist.
std::optional<Context> FindContext(engine::Scene& scene);

inline constexpr const char* kChoiceMotion = "ui_reward_choice";  // bool "Active"
inline constexpr const char* kBonusMotion = "ui_bonus_step";      // triggers "Active", "Collected"

/// Registers the motions of the victory menu's cells and the game-over screen's bonus cells.
void RegisterRewardMotions();

/// A fixed text of the interface, shown in the player's language: `key` is its translation key,
/// `english` what it reads until the translations are in.
engine::Text& Caption(engine::Object& object, const std::string& key, const std::string& english,
                      float size, engine::TextAlign align = engine::TextAlign::Center);
/// Gives a button's caption to a translation key.
void Translate(engine::Button& button, const std::string& key);
/// A picture of an icon that keeps its shape, in a box.
engine::Object& Icon(engine::Object& parent, const std::string& name, const std::string& icon,
                     glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});
/// A button with a picture on its left and its caption (the child "Label") beside it, as the ad
/// and price buttons are; an empty key leaves the caption to the code.
engine::Button& PictureButton(engine::Object& parent, const std::string& name, kit::Tone tone,
                              const std::string& icon, const std::string& key,
                              const std::string& english, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 pivot = {0.5f, 0.5f}, glm::vec2 offset = {0, 0});
/// The popup closes with its motion when the button is pressed.
void Closes(engine::Button& button, game::UIPopup& popup);

void BuildRewardPopup(const Context& context);
void BuildVictoryMenu(const Context& context);
void BuildGameOver(const Context& context);
void BuildAutoMergeOffer(const Context& context);
void BuildDeathModeOffer(const Context& context);
void BuildNewEnemies(const Context& context);

}  // namespace rewards
}  // namespace scenes
