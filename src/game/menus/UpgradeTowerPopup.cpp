/*
 * Announces a new tower level by showing guns and ammunition before and after, along with pictures
 * of the old and new tower. SetupTower takes finished numbers from its caller, fills the texts,
 * then picks the pictures by level and opens the popup.
 */
#include "game/menus/UpgradeTowerPopup.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"

#include <fmt/format.h>

namespace game {
namespace {

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetShown(engine::Object* target, bool shown) {
    if (target) target->SetActive(shown);
}

}  // namespace

void UpgradeTowerPopup::SetupTower(int newLevel, int gunsBefore, int gunsAfter, int ammoBefore,
                                   int ammoAfter) {
    const DataManager* data = DataManager::Instance.get();
    if (!data) return;
    const auto& t = data->translations;
    SetText(towerLevel, fmt::format("{}", newLevel));
    SetText(textTitle, "<bounce>" + t.t("upgrade.level_up") + "</bounce>");
    const std::string guns = t.t("upgrade.guns");
    SetShown(info1, true);
    SetText(info1Title, t.t("upgrade.title_guns"));
    SetText(info1PrevStats, fmt::format("{} {}", gunsBefore, guns));
    SetText(info1NewStats, fmt::format("{} {}", gunsAfter, guns));
    SetShown(info1LvlBadge, false);
    const std::string ammo = t.t("upgrade.ammo");
    SetShown(info2, true);
    SetText(info2Title, t.t("upgrade.title_ammo"));
    SetText(info2PrevStats, fmt::format("{} {}", ammoBefore, ammo));
    SetText(info2NewStats, fmt::format("{} {}", ammoAfter, ammo));
    SetShown(info2LvlBadge, false);

    // A level outside 2 to 30 leaves the texts filled but the popup unopened. Level 1 has no lower
    // level to picture.
    if (newLevel > kHighestLevel || newLevel < 2) return;
    const auto picture = [this](int level) {
        const auto index = static_cast<std::size_t>(level - 1);
        // Level 5 reads entry 4; a level beyond the list gives an empty name instead of reading
        // past the end.
        return index < towers.size() ? towers[index] : std::string();
    };
    // Both current images show the same previous level: for a new level 5 they get level 4, and
    // the new image gets level 5.
    if (curTower1) curTower1->SetSprite(picture(newLevel - 1));
    if (curTower2) curTower2->SetSprite(picture(newLevel - 1));
    if (newTower) newTower->SetSprite(picture(newLevel));
    Show();
}

}  // namespace game
