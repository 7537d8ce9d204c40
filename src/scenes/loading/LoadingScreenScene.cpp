#include "scenes/loading/LoadingScreenScene.h"
#include "scenes/sound/SoundManagerTemplate.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/data/TranslatorManager.h"
#include "game/services/AnalyticsManager.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/loading/LoadingScreen.h"

#include <algorithm>
#include <string>

namespace scenes {
namespace {

constexpr const char* kFont = "Roboto:style=Black";
constexpr float kGlowAlpha = 0.45f;
// Chinese and Korean need fonts of their own; their heavier strokes want a slimmer outline.
constexpr float kCjkOutline = 0.8f;
constexpr const char* kQuote = "Scrap makes the wall. The wall makes the morning.";

engine::Object& Box(engine::Scene& scene, const std::string& name, engine::Object& parent,
                    glm::vec2 anchor, glm::vec2 size) {
    engine::Object& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor);
    rect.sizeDelta = size;
    return object;
}

engine::Image& Picture(engine::Object& object, const std::string& sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.raycastTarget = false;
    return image;
}

// The glow and the logo are the screen's large pictures: queued as it is built, they are read side
// by side on the picture readers' threads, and the first frame waits for the slower of the two
// rather than reading both in turn. Each at the density its box draws it at: the glow stretched
// over its box, the logo fitted into its own.
void ReadLargePictures(glm::vec2 glowBox, glm::vec2 logoBox, const std::string& logo) {
    engine::Graphics* graphics = engine::Screen::graphics();
    if (!graphics) return;
    engine::SpriteLibrary& sprites = graphics->Sprites();
    const float scale = graphics->canvas.Scale();
    const engine::SpriteId glow = sprites.Find("ui/glow"), mark = sprites.Find(logo);
    const glm::vec2 glowSize = sprites.Info(glow).size, logoSize = sprites.Info(mark).size;
    sprites.Queue(glow, scale * std::max(glowBox.x / glowSize.x, glowBox.y / glowSize.y));
    sprites.Queue(mark, scale * std::min(logoBox.x / logoSize.x, logoBox.y / logoSize.y));
}

void BuildFontMap(engine::Scene& scene) {
    auto& fonts = scene.CreateObject("TranslatorManager").AddComponent<game::TranslatorManager>();
    const game::FontMaterial cjk{"", kCjkOutline, std::nullopt};
    fonts._font = {
        {"zh-CN", "", "Noto Sans CJK SC:style=Bold", cjk},
        {"ko-KR", "", "Noto Sans CJK KR:style=Bold", cjk},
    };
}

}  // namespace

void BuildRunManagers(engine::Scene& scene) {
    scene.CreateObject("DataManager").AddComponent<game::DataManager>();
    scene.CreateObject("AnalyticsManager").AddComponent<game::AnalyticsManager>();
    BuildAdsManager(scene);
    BuildSoundManager(scene);
    BuildFontMap(scene);
}

void BuildLoadingScreen(engine::Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    BuildRunManagers(scene);

    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& screen = canvas.AddComponent<LoadingScreen>();
    screen.logos = {"logo/logo", "logo/logo_zh"};

    // A warm light behind the logo keeps its dark outline off the dark backdrop.
    constexpr glm::vec2 kGlowBox{960, 720}, kLogoBox{600, 400};
    engine::Object& glow = Box(scene, "Glow", canvas, {0.5f, 0.34f}, kGlowBox);
    Picture(glow, "ui/glow").alpha = kGlowAlpha;

    engine::Object& logo = Box(scene, "Logo", canvas, {0.5f, 0.34f}, kLogoBox);
    screen.logo = &Picture(logo, screen.logos[0]);
    screen.logo->preserveAspect = true;

    engine::Object& bar = Box(scene, "LoadingBar", canvas, {0.5f, 0.7f}, {480, 48});
    Picture(bar, "ui/bar_frame");
    engine::Object& fill = scene.CreateObject("Fill", &bar);
    fill.AddComponent<engine::RectTransform>().Stretch(7);
    screen.bar = &Picture(fill, "ui/bar_fill_gold");
    screen.bar->type = engine::Image::Type::Filled;
    screen.bar->fillAmount = 0;

    engine::Object& quote = Box(scene, "Quote", canvas, {0.5f, 0.8f}, {600, 120});
    auto& line = quote.AddComponent<engine::Text>();
    line.SetText(kQuote);
    line.SetFont(kFont);
    line.style.size = 30;
    line.style.outline = 3;
    line.style.align = engine::TextAlign::Center;
    line.style.verticalAlign = engine::TextVerticalAlign::Middle;
    line.style.shrinkToFit = true;
    line.style.minSize = 18;
    screen.quote = &quote;
    ReadLargePictures(kGlowBox, kLogoBox, screen.logos[0]);
}

}  // namespace scenes
