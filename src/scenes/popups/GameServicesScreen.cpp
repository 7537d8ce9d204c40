/*
 * Fills and opens the leaderboard or achievement list. Show asks Entries for a fresh list, built
 * by joining the configured tables with what the game services report, and writes it into rows
 * that RowAt makes on demand and ShowEntry fills. Rows stay in the column between openings, so
 * whatever ShowEntry changes for one entry it has to set again for the next. RowAt and ShowEntry
 * are tied together by the names of the row's children.
 */
#include "scenes/popups/GameServicesScreen.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "platform/Services.h"
#include "scenes/kit/Kit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace scenes {
namespace {

constexpr float kLockedAlpha = 0.45f;
// Compared with >=, so 100 counts as unlocked and 99.5 does not.
constexpr double kUnlocked = 100;  // per cent

// The views point at string literals, which live as long as the program, so the table owns no
// text.
struct Look {
    std::string_view id;
    std::string_view icon;
};
// The picture of each leaderboard and achievement, by the game's key.
constexpr std::array kLooks{
    Look{"total_waves", "icons/hud_start_wave"},
    Look{"total_powerups", "icons/firerain"},
    Look{"total_zombies", "icons/zombie"},
    Look{"total_towers", "icons/hud_towers"},
    Look{"merge_master", "icons/hud_auto_merge"},
    Look{"taskmaster", "icons/hud_quests"},
    Look{"eagle_eye", "icons/upgrade_range"},
    Look{"sharpshooter", "icons/upgrade_damage"},
    Look{"heavy_hitter", "icons/upgrade_accuracy"},
    Look{"zombie_eraser", "icons/upgrade_headshot"},
    Look{"workaholics_anonymous", "icons/upgrade_workers"},
    Look{"speedy_gonzales", "icons/upgrade_speed"},
    Look{"powerlifter", "icons/upgrade_capacity"},
    Look{"tower_of_power", "icons/tower_start_level"},
    Look{"fortified", "icons/wall_hp"},
};

// A key with no picture in the table gets the star, so a newly configured entry still shows an
// icon.
std::string IconOf(std::string_view id) {
    for (const Look& look : kLooks)
        if (look.id == id) return std::string(look.icon);
    return "icons/star";
}

// Null when the platform is not available or has no game services; callers must test the result.
platform::GameServices* Services() {
    return game::Platform::Available() ? game::Platform::Get().gameServices.get() : nullptr;
}

}  // namespace

std::vector<GameServicesScreen::Entry> GameServicesScreen::Entries() const {
    std::vector<Entry> entries;
    const game::DataManager* data = game::DataManager::Instance.get();
    const game::GameData* tables = data ? data->gm() : nullptr;
    const platform::GameServices* services = Services();
    // The result is empty until both the tables and the services exist; Show then hides whatever
    // rows are left from before.
    if (!tables || !services) return entries;
    const game::GameTranslations& texts = data->translations;
    if (kind == Kind::Leaderboards) {
        const auto scores = services->Scores();
        for (const game::Leaderboard& board : tables->leaderboard) {
            const auto score = std::find_if(scores.begin(), scores.end(), [&](const auto& s) {
                // Two keys are at work: and_ matches the service's own record, while id picks the
                // icon and the texts.
                return s.leaderboardId == board.and_;
            });
            // A board without a recorded score is still listed, with "-" as its value. The done
            // flag is left at its default of false, which keeps the tick off leaderboard rows.
            entries.push_back({IconOf(board.id), texts.t("services." + board.id),
                               texts.t("services." + board.id + ".detail"),
                               score != scores.end() ? fmt::format("{}", score->best) : "-"});
        }
        return entries;
    }
    const auto progress = services->Achievements();
    for (const game::Achievements& achievement : tables->achievements) {
        // Each goal becomes an entry of its own: an achievement with three usable goals gives
        // three rows with the same icon and title, told apart by the goal number passed to the
        // detail text.
        for (const game::AchievementsGoals& goal : achievement.goals) {
            // Without this key the goal could not be matched to any progress, so it gets no row.
            if (goal.and_.empty()) continue;
            const auto reached = std::find_if(progress.begin(), progress.end(), [&](const auto& p) {
                return p.achievementId == goal.and_;
            });
            // No progress record means the goal is still locked, not that it is left out.
            entries.push_back({IconOf(achievement.id), texts.t("services." + achievement.id),
                               texts.t("services." + achievement.id + ".detail", goal.goal), "",
                               reached != progress.end() && reached->percent >= kUnlocked});
        }
    }
    return entries;
}

void GameServicesScreen::Show() {
    const std::vector<Entry> entries = Entries();
    if (rows) {
        // The indices must rise one by one, because RowAt adds a single row at the end when the
        // index is past the last child.
        for (std::size_t i = 0; i < entries.size(); ++i) ShowEntry(RowAt(i), entries[i]);
        // Rows left over from a longer list are hidden, not removed: with 5 rows and 3 entries,
        // rows 3 and 4 are switched off.
        for (std::size_t i = entries.size(); i < rows->children().size(); ++i)
            rows->children()[i]->SetActive(false);
    }
    if (textSummary) {
        const game::DataManager* data = game::DataManager::Instance.get();
        const platform::GameServices* services = Services();
        std::string summary;
        if (data && kind == Kind::Leaderboards && services) {
            summary = data->translations.t("services.signed_in", services->PlayerName());
        } else if (data) {
            // This counts goals, not achievements, as does entries.size(): 3 goals done out of 12
            // listed passes 3 and 12.
            const auto done = std::count_if(entries.begin(), entries.end(),
                                            [](const Entry& entry) { return entry.done; });
            summary = data->translations.t("services.unlocked", done, entries.size());
        }
        textSummary->SetText(summary);
    }
    UIPopup::Show();
}

// Rows are made the first time the list needs them and kept for later openings.
engine::Object& GameServicesScreen::RowAt(std::size_t index) {
    // An existing row is returned as the last opening left it, with old texts and states;
    // ShowEntry overwrites them. The caller must have checked that rows is set.
    if (index < rows->children().size()) return *rows->children()[index];
    engine::Object& row = kit::Row(*rows, "Entry", kRowHeight);
    // ShowEntry finds these children by name, the lock by the path "Icon/Lock", and uses the
    // results without a null test. Renaming or moving one here means changing it there too.
    engine::Object& icon = kit::Box(row, "Icon", {0, 0.5f}, {76, 76}, {0.5f, 0.5f}, {58, 0});
    kit::Picture(icon, "icons/star").preserveAspect = true;
    engine::Object& lock = kit::Box(icon, "Lock", {1, 1}, {36, 36}, {0.5f, 0.5f}, {-10, -4});
    kit::Picture(lock, "ui/lock").preserveAspect = true;
    engine::Object& title = kit::Box(row, "Title", {0, 0}, {320, 46}, {0, 0}, {116, 12});
    kit::Label(title, "", 30, engine::TextAlign::Left, kit::kInk, 0);
    engine::Object& detail = kit::Box(row, "Detail", {0, 0}, {320, 38}, {0, 0}, {116, 60});
    kit::Label(detail, "", 24, engine::TextAlign::Left, kit::kInk, 0);
    // The value and the tick share the right end of the row. They do not meet, since achievements
    // have an empty value and leaderboards are never done.
    engine::Object& value = kit::Box(row, "Value", {1, 0.5f}, {130, 60}, {1, 0.5f}, {-18, 0});
    kit::Label(value, "", 38, engine::TextAlign::Right, engine::Color::Rgb(0xffd23f));
    engine::Object& check = kit::Box(row, "Check", {1, 0.5f}, {64, 64}, {1, 0.5f}, {-30, 0});
    kit::Picture(check, "ui/check").preserveAspect = true;
    return row;
}

void GameServicesScreen::ShowEntry(engine::Object& row, const Entry& entry) const {
    row.SetActive(true);
    // Leaderboard entries also have done at false, so the kind has to be tested to keep them from
    // looking locked.
    const bool locked = kind == Kind::Achievements && !entry.done;
    row.GetComponent<engine::Image>()->SetSprite(entry.done ? "ui/row_done" : "ui/row");
    auto* icon = row.FindChild("Icon")->GetComponent<engine::Image>();
    icon->SetSprite(entry.icon);
    // The full alpha has to be written back too, or a reused row would stay faded after its
    // achievement is unlocked.
    icon->alpha = locked ? kLockedAlpha : 1;
    row.Find("Icon/Lock")->SetActive(locked);
    row.Find("Title")->GetComponent<engine::Text>()->SetText(entry.title);
    row.Find("Detail")->GetComponent<engine::Text>()->SetText(entry.detail);
    row.Find("Value")->GetComponent<engine::Text>()->SetText(entry.value);
    row.Find("Check")->SetActive(entry.done);
}

}  // namespace scenes
