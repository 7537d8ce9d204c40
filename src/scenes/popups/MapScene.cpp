#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopupMap.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/SettingsScene.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace scenes::menus {
namespace {

// The map picture's size and its clearings along the road, from the bottom up.
constexpr glm::vec2 kPictureSize{720, 1280};
constexpr std::array<glm::vec2, 7> kSpots{
    {{230, 1160}, {500, 1000}, {230, 840}, {470, 660}, {250, 490}, {490, 320}, {330, 150}}};
// The card stands between the top bar and the bottom bar, which stay whole around it; its
// inside keeps the picture's shape.
constexpr glm::vec2 kFrameSize{612, 1036};
constexpr float kFrameRaise = 28;
constexpr float kContentInset = 34;
constexpr float kButtonSize = 124;
constexpr glm::vec2 kToolTipSize{320, 84};
constexpr float kToolTipMargin = 6;

game::UIButtonMap& LevelButton(engine::Object& map, int index, glm::vec2 at) {
    engine::Object& spot = kit::Box(map, fmt::format("Level_{}", index + 1), {0, 0},
                                    {kButtonSize, kButtonSize}, {0.5f, 0.5f}, at);
    auto& entry = spot.AddComponent<game::UIButtonMap>();

    entry.glow = &kit::Box(spot, "Glow", {0.5f, 0.5f}, {220, 220});
    kit::Picture(*entry.glow, "ui/glow");
    entry.stateActive = &kit::Fill(spot, "StateActive");
    kit::Picture(*entry.stateActive, "ui/map/level_open", true);
    entry.stateCompleted = &kit::Fill(spot, "StateCompleted");
    kit::Picture(*entry.stateCompleted, "ui/map/level_done", true);
    engine::Object& tick = kit::Box(*entry.stateCompleted, "Tick", {1, 0}, {48, 48}, {1, 0});
    kit::Picture(tick, "ui/map/completed");
    entry.stateLocked = &kit::Fill(spot, "StateLocked");
    kit::Picture(*entry.stateLocked, "ui/map/level_locked", true);

    entry.button = &kit::Pressable(spot);
    entry.button->onClick.push_back([&entry] { entry.OnClick(); });
    // The level's number or sector sits on the button itself.
    entry.textCurrentLevel = &kit::Label(kit::Box(spot, "Label", {0.5f, 0.45f}, {100, 56}), "", 40);
    entry.lockedIcon = &kit::Box(spot, "Lock", {0.5f, 0.45f}, {52, 60}, {0.5f, 0.5f}, {34, 22});
    kit::Picture(*entry.lockedIcon, "ui/lock");
    entry.iconInfinity = &kit::Box(spot, "Infinity", {0.5f, 0.45f}, {70, 42});
    kit::Picture(*entry.iconInfinity, "icons/infinity");

    entry.banner = &kit::Box(spot, "Banner", {0.5f, 1}, {170, 62}, {0.5f, 0.5f}, {0, 4});
    kit::Picture(*entry.banner, "ui/map/banner");
    engine::Object& waveBox = kit::Box(spot, "Wave", {0.5f, 1}, {130, 40}, {0.5f, 0.5f}, {0, 2});
    entry.textWave = &kit::Label(waveBox, "", 28);

    return entry;
}

// A locked level's note above its button, drawn over every button and kept inside the picture;
// its tail still points at the button.
void ToolTip(engine::Object& map, std::size_t index, game::UIButtonMap& entry, glm::vec2 at,
             float mapWidth) {
    const float half = kToolTipSize.x / 2;
    const float x = std::clamp(at.x, half + kToolTipMargin, mapWidth - half - kToolTipMargin);
    entry.lockedToolTip = &kit::Box(map, fmt::format("ToolTip_{}", index + 1), {0, 0}, kToolTipSize,
                                    {0.5f, 1}, {x, at.y - kButtonSize / 2 - 14});
    kit::Picture(*entry.lockedToolTip, "ui/tooltip");
    engine::Object& tail =
        kit::Box(*entry.lockedToolTip, "Tail", {0.5f, 1}, {32, 22}, {0.5f, 0}, {at.x - x, -6});
    kit::Picture(tail, "ui/tooltip_tail");
    entry.textToolTip = &kit::Label(kit::Fill(*entry.lockedToolTip, "Text", 14), "", 24,
                                    engine::TextAlign::Center, kit::kInk, 0);
    entry.textToolTip->style.wrap = true;
    entry.lockedToolTip->SetActive(false);
}

}  // namespace

void BuildMap(const rewards::Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupMap", "Map", kFrameSize);
    frame.frame.GetComponent<engine::RectTransform>()->anchoredPosition = {0, -kFrameRaise};
    auto& map = frame.root.AddComponent<game::UIPopupMap>();
    frame.title.object().AddComponent<game::Translator>().textValue = "map.title";
    rewards::Closes(frame.close, map);
    map.closeButton = &frame.close.object();

    // The picture fills the card's inside; the buttons stand on its clearings.
    engine::Object& picture =
        kit::Box(frame.frame, "Picture", {0.5f, 0.5f}, kFrameSize - glm::vec2{2 * kContentInset},
                 {0.5f, 0.5f}, {0, 8});
    kit::Picture(picture, "map/map");
    const glm::vec2 scale = (kFrameSize - glm::vec2{2 * kContentInset}) / kPictureSize;
    for (std::size_t i = 0; i < kSpots.size(); ++i)
        map.buttons.push_back(&LevelButton(picture, static_cast<int>(i), kSpots[i] * scale));
    for (std::size_t i = 0; i < kSpots.size(); ++i)
        ToolTip(picture, i, *map.buttons[i], kSpots[i] * scale, kFrameSize.x - 2 * kContentInset);
    // The ribbon and the close button stay above the picture.
    frame.frame.FindChild("Ribbon")->SetAsLastSibling();
    frame.close.object().SetAsLastSibling();

    context.popups.popupMap = &map;
}

}  // namespace scenes::menus
