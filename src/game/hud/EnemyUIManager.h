#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/common/ObjectPool.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

class ButtonTime;
class SocialHelper;
class UIPopupGameOver;
class UIPopupRewardMenu;

/// Switches the HUD between the quiet between waves (start button, side menus) and the battle
/// (wave indicator, footer, speed button, the wave-start banner), following every game-state
/// notice. It also keeps the start button's state, the kill counter, the zombies' groaning, the
/// budget of death smoke and the skulls that the dead leave behind.
class EnemyUIManager final : public engine::Component {
public:
    static inline engine::Handle<EnemyUIManager> Instance;

    // Scene references.
    engine::Object* enemyDeathContainer = nullptr;
    PoolTemplate enemySkull;  // the skulls' pooled template
    engine::Text* textEnemyKilled = nullptr;
    engine::Animator* animatorEnemy = nullptr;
    engine::Object* buttonSpawn = nullptr;
    engine::Button* buttonStartWave = nullptr;
    engine::Object* startWaveToolTip = nullptr;
    SocialHelper* socialButtons = nullptr;
    engine::Text* enemyText = nullptr;
    engine::Object* waveStart = nullptr;
    engine::Object* waveClear = nullptr;
    UIPopupGameOver* levelEnd = nullptr;
    engine::Object* footer = nullptr;
    engine::Object* waveIndicator = nullptr;
    engine::Object* leftIdle = nullptr;
    UIPopupRewardMenu* popupRewardMenu = nullptr;
    ButtonTime* buttonTime = nullptr;

    int activeEffects = 0;
    int maxEffects = 20;
    float effectTimer = 3;  // seconds of game time a death smoke counts

    static constexpr float kMinGroanWait = 0.2f;
    static constexpr float kMaxGroanWait = 1.0f;
    /// The tutorial step after which the power-up bars show.
    static constexpr int kPowerupTutorialStep = 7;

    void Setup();
    /// The battle layout while a wave runs, else the idle one.
    void SetState();
    void OnBaseDestroyed();
    void OnEnemyKilled(int amount);
    void HidePreBattle();
    void ShowBattle();
    void RefreshSpawnButton();
    bool ShouldShowSpawnButton() const;

    bool CanShowEffect() const;
    void AddActiveEffect();
    void PlaceDeathObject(glm::vec3 position, float rotation, float scale);
    void HideDeathObjects();

    int CreationOrder() const override { return -30; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CacheAnimators();
    void ApplySpawnButtonState(bool visible, bool immediate);
    void ShowIdle();
    void HidePowerupBarsBeforeTheirLesson();
    void SetUpWallExtension();
    void ReportLeaderboards();
    void ShowKills();
    engine::Routine Groan();
    engine::Routine ExpireEffect(float seconds);

    engine::Animator* animatorSpawn = nullptr;
    engine::Animator* animatorLeftIdle = nullptr;
    engine::Animator* animatorFooter = nullptr;
    engine::Animator* animatorWaveIndicator = nullptr;
    engine::Animator* animatorPowerupIdle = nullptr;
    engine::Animator* animatorPowerupBattle = nullptr;
    engine::RoutineHandle groanRoutine;
};

}  // namespace game
