/*
 * Builds the two HUD buttons for leaderboards and achievements, and the two popup screens that can
 * answer them. BuildSocialButtons sends a press to the SocialHelper on the buttons' row and hands
 * that helper to the scene's EnemyUIManager if there is one. BuildServicesScreens runs BuildScreen
 * once per kind to lay out a frame, a summary line and a scrolling column, whose rows
 * GameServicesScreen fills when it is shown. If the platform's services are LocalGameServices,
 * their openScreen callback is then pointed at the matching screen.
 */
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "game/data/Translator.h"
#include "game/hud/EnemyUIManager.h"
#include "game/hud/PanelHelpers.h"
#include "game/hud/SocialHelper.h"
#include "platform/Services.h"
#include "platform/desktop/LocalGameServices.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/GameServicesScreen.h"
#include "scenes/popups/RatingScene.h"

#include <algorithm>

namespace scenes::rating {
namespace {

// Under the coins, above the side menu.
constexpr glm::vec2 kSocialButton{84, 84};
constexpr float kSocialLeft = 14;
constexpr float kSocialTop = 126;
constexpr float kSocialGap = 12;
constexpr glm::vec2 kScreenSize{660, 1080};
constexpr glm::vec2 kListSize{580, 830};
// The list starts below the summary; the card is this much taller than its list.
constexpr float kListTop = 84;
constexpr float kCardAroundList = kScreenSize.y - kListSize.y;
// One row with the gap after it: 112 + 10 = 122.
constexpr float kRowStep = GameServicesScreen::kRowHeight + 10;

// The leaderboards are few: their card is as tall as their rows, not the achievements' long list.
float ListHeight(GameServicesScreen::Kind kind) {
    const game::DataManager* data = game::DataManager::Instance.get();
    // The height is settled once, while the screen is built. Without a DataManager or its tables
    // there is nothing to count, so the leaderboards fall back to the full list height as well.
    if (kind != GameServicesScreen::Kind::Leaderboards || !data || !data->gm()) return kListSize.y;
    // Fewer than two boards still get the height of two rows, and the cap keeps the card on
    // screen: 1 board gives 2 * 122 = 244, 4 give 488, and 7 would need 854, so they get 830 and
    // scroll.
    const auto rows = static_cast<float>(std::max<std::size_t>(data->gm()->leaderboard.size(), 2));
    return std::min(kListSize.y, rows * kRowStep);
}

GameServicesScreen& BuildScreen(const rewards::Context& context, const std::string& name,
                                const std::string& titleKey, const std::string& english,
                                GameServicesScreen::Kind kind) {
    // The card grows and shrinks with this height: four boards make a list of 488 and a card of
    // 488 + 250 = 738.
    const glm::vec2 list{kListSize.x, ListHeight(kind)};
    const kit::PopupFrame frame = kit::MakePopupFrame(context.canvas, name, english,
                                                      {kScreenSize.x, list.y + kCardAroundList});
    auto& screen = frame.root.AddComponent<GameServicesScreen>();
    screen.kind = kind;
    frame.title.object().AddComponent<game::Translator>().textValue = titleKey;
    rewards::Closes(frame.close, screen);

    engine::Object& summary = kit::Panel(frame.content, "Summary", {0.5f, 0}, {kListSize.x, 64},
                                         false, {0.5f, 0}, {0, 4});
    screen.textSummary = &kit::Label(kit::Fill(summary, "Text", 10), "", 28);

    engine::Object& view =
        kit::Box(frame.content, "Scroll", {0.5f, 0}, list, {0.5f, 0}, {0, kListTop});
    // Clips the rows to the view; without it a list longer than the view would be drawn past its
    // edges while scrolling.
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    // The column starts with no height, since its rows are not made until the screen is shown; the
    // size fitter below lets it grow with them, and that height is what the scroll view moves.
    engine::Object& rows = kit::Box(view, "Rows", {0.5f, 0}, {kListSize.x, 0}, {0.5f, 0});
    auto& layout = rows.AddComponent<engine::LayoutGroup>();
    layout.kind = engine::LayoutGroup::Kind::Column;
    // The spacing is derived from kRowStep so that the column and ListHeight agree on the distance
    // between rows.
    layout.spacing = kRowStep - GameServicesScreen::kRowHeight;
    layout.controlChildWidth = true;
    layout.childAlignment = engine::ChildAlignment::UpperCenter;
    rows.AddComponent<engine::ContentSizeFitter>();
    scroll.content = rows.GetComponent<engine::RectTransform>();
    screen.rows = &rows;
    return screen;
}

}  // namespace

void BuildSocialButtons(const rewards::Context& context) {
    engine::Object& row = kit::Box(context.canvas, "SocialButtons", {0, 0},
                                   {2 * kSocialButton.x + kSocialGap, kSocialButton.y}, {0, 0},
                                   {kSocialLeft, kSocialTop});
    kit::Animate(row, kit::kPanelMotion);
    row.AddComponent<game::CloseAnimation>();
    auto& social = row.AddComponent<game::SocialHelper>();
    engine::Button& leaderboards =
        kit::IconButton(row, "ButtonLeaderboards", kit::Tone::Blue, "icons/hud_leaderboard", {0, 0},
                        kSocialButton, "", {0, 0});
    // The helper sits on the row that holds both buttons, so the captured reference stays good as
    // long as the button itself exists.
    leaderboards.onClick.push_back([&social] { social.ShowLeaderboardUI(); });
    engine::Button& achievements =
        kit::IconButton(row, "ButtonAchievements", kit::Tone::Blue, "icons/hud_achievements",
                        {0, 0}, kSocialButton, "", {0, 0}, {kSocialButton.x + kSocialGap, 0});
    achievements.onClick.push_back([&social] { social.OpenAchievementsUI(); });
    row.SetActive(false);  // until the idle layout finds the player signed in
    if (auto* ui = hud::FindInScene<game::EnemyUIManager>(context.scene))
        ui->socialButtons = &social;
}

void BuildServicesScreens(const rewards::Context& context) {
    GameServicesScreen& leaderboards =
        BuildScreen(context, "ScreenLeaderboards", "services.leaderboards", "Leaderboards",
                    GameServicesScreen::Kind::Leaderboards);
    GameServicesScreen& achievements =
        BuildScreen(context, "ScreenAchievements", "services.achievements", "Achievements",
                    GameServicesScreen::Kind::Achievements);
    // The desktop's game services have no screens of their own: these answer for them.
    if (!game::Platform::Available()) return;
    using Local = platform::desktop::LocalGameServices;
    // The cast gives null both for another implementation and for an empty pointer. The screens
    // are then built all the same, but nothing is hooked up to open them.
    auto* local = dynamic_cast<Local*>(game::Platform::Get().gameServices.get());
    if (!local) return;
    // The callback belongs to the platform's services, not to this scene, so it can outlast the
    // screens. It therefore keeps handles instead of references and tests the result before use; a
    // later build replaces the callback with one for its own screens.
    local->openScreen = [boards = leaderboards.handle<GameServicesScreen>(),
                         unlocked =
                             achievements.handle<GameServicesScreen>()](Local::Screen shown) {
        GameServicesScreen* screen =
            shown == Local::Screen::Leaderboards ? boards.get() : unlocked.get();
        if (screen) screen->Show();
    };
}

}  // namespace scenes::rating
