#pragma once

#include "game/menus/UIPopup.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct QuestData;
struct QuestStep;

/// One row of the quests menu: the step the player works on, or the one waiting to be claimed,
/// with its goal, progress, icon and reward.
class QuestCell final : public engine::Component {
public:
    // Scene references.
    engine::Text* textDesc = nullptr;
    engine::Text* progressText = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Object* checkmark = nullptr;
    engine::Text* textReward = nullptr;
    engine::Image* imageReward = nullptr;
    engine::Button* buttonClaim = nullptr;
    engine::Object* badgeClaim = nullptr;
    engine::Object* badgeReward = nullptr;

    const QuestData* questData = nullptr;
    std::string id;

    void Setup(const std::string& questId, const QuestData* quest);
    void UpdateData();
    const std::string& GetQuestId() const { return id; }
    /// Pays and marks the oldest reached step that still waits.
    void Claim();

private:
    void SetupReward(const QuestStep* step);
};

/// The quests menu: one row per configured quest, in the configuration's order.
class QuestMenu final : public UIPopup {
public:
    // Scene references.
    engine::Object* container = nullptr;
    std::string questTemplate;

    std::vector<QuestCell*> cells;

    void Setup();
    /// Refreshes the rows of one quest, or every row for the empty id.
    void ResetData(std::string_view questId);
    /// The same, only while the menu is open.
    void UpdateData(std::string_view questId);

protected:
    void OnEnable() override;
    void Start() override;
};

/// The animated icon of a quest row.
class QuestIcon final : public engine::Component {
public:
    engine::Animator* animator = nullptr;

    void Close();
};

}  // namespace game
