/*
 * Builds the popup that introduces a new kind of zombie. One hidden portrait per kind is stacked
 * on the same spot and listed in the notice's enemies beside its key, so UIPopupNewEnemies can
 * pick one without building anything. The name and description start blank as well, and the
 * finished popup is registered with the PopupManager through the context.
 */
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopupNewEnemies.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/RewardPopups.h"

#include <array>

namespace scenes::rewards {
namespace {

constexpr glm::vec2 kNoticeSize{600, 760};
// Shared by the glow and the portraits, so the light stays centred behind whichever figure is
// shown.
constexpr glm::vec2 kPortraitAt{0.5f, 0.3f};
// The kinds a notice can introduce; the walker is known from the start.
constexpr std::array kKinds{"z2", "z3", "z4", "z5", "z6", "z7", "z8", "b1"};

// A kind's likeness: the whole figure on a lit tile, so that what it carries (the bomber's fuse,
// the crawler's low body) tells it from the others.
engine::Object& BuildPortrait(engine::Object& content, const std::string& kind) {
    // The key becomes part of both the object's name and the picture's path: "z2" gives "Enemy_z2"
    // and "zombies/z2/portrait".
    engine::Object& portrait = kit::Box(content, "Enemy_" + kind, kPortraitAt, {260, 260});
    kit::Picture(portrait, "ui/icon_tile");
    engine::Object& figure = kit::Box(portrait, "Figure", {0.5f, 0.5f}, {228, 228});
    kit::Picture(figure, "zombies/" + kind + "/portrait").preserveAspect = true;
    portrait.SetActive(false);
    return portrait;
}

}  // namespace

void BuildNewEnemies(const Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupNewEnemies", "New zombie!", kNoticeSize);
    auto& notice = frame.root.AddComponent<game::UIPopupNewEnemies>();
    frame.title.object().AddComponent<game::Translator>().textValue = "new_enemy.title";
    // The close button and the OK button run the same method, so leaving by either one also does
    // the check for further enemies.
    frame.close.onClick.push_back([&notice] { notice.CloseAndCheckForNewEnemies(); });

    // Made before the portraits so that it is drawn behind them.
    engine::Object& glow = kit::Box(frame.content, "Glow", kPortraitAt, {400, 400});
    kit::Picture(glow, "ui/glow");
    // The entries keep pointers to portraits that belong to the popup's content, so those objects
    // must stay in place as long as the notice uses them.
    for (const char* kind : kKinds)
        notice.enemies.push_back({kind, "", "", &BuildPortrait(frame.content, kind)});

    // Name and description hang from the same anchor: the name reaches 30 below it and the
    // description starts at 40, which leaves a gap of 10.
    engine::Object& name = kit::Box(frame.content, "Name", {0.5f, 0.58f}, {520, 60}, {0.5f, 0.5f});
    notice.textTitle = &kit::Inked(kit::Label(name, "", 44));
    engine::Object& description =
        kit::Box(frame.content, "Description", {0.5f, 0.58f}, {520, 140}, {0.5f, 0}, {0, 40});
    notice.textDesc = &kit::Label(description, "", 30, engine::TextAlign::Center, kit::kInk, 0);
    notice.textDesc->style.wrap = true;

    engine::Button& ok = kit::Button(frame.content, "ButtonOk", kit::Tone::Green, {0.5f, 1},
                                     {280, 88}, "Got it!", {0.5f, 1}, {0, -6});
    Translate(ok, "new_enemy.ok");
    ok.onClick.push_back([&notice] { notice.CloseAndCheckForNewEnemies(); });

    context.popups.popupNewEnemies = &notice;
}

}  // namespace scenes::rewards
