#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The screens that make the base stronger, over the battle's interface: the upgrade menu, the
/// wall, tower start level and power-up upgrade popups, the news of a new tower level, the
/// power-up unlock popup, the wall section and barricade purchases and the blessing offer; and in
/// the battle the power-up manager with its two bars, its fire overlay, nuke blasts and the
/// blessing's badge. Call it once the interface's canvas and its popup register exist.
void BuildUpgradeScreens(engine::Scene& scene);

namespace upgrades {

/// What the screens' builders share.
struct Context {
    engine::Scene& scene;
    engine::Object& canvas;
};

void RegisterRowTemplate();
void BuildUpgradeMenu(const Context& context);
void BuildWallPopup(const Context& context);
void BuildTowerLevelPopups(const Context& context);
void BuildPowerupPopups(const Context& context);
void BuildExpandPopups(const Context& context);
void BuildBlessingOffer(const Context& context);
void BuildPowerupBattle(const Context& context);

}  // namespace upgrades
}  // namespace scenes
