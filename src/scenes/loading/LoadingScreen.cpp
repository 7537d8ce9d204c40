#include "scenes/loading/LoadingScreen.h"

#include "engine/core/Time.h"
#include "engine/drawing/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/WarmUp.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/data/TranslatorManager.h"
#include "scenes/game/GameScene.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

// The bar creeps towards this while the data loads, and fills once it is in.
constexpr float kWaitingFill = 0.85f;
constexpr float kFillRate = 2.5f;  // of the remaining way, per second

// The folders of the field's pictures, and of the interface's, in the order they are needed.
constexpr const char* kFieldFolders[] = {"ground",  "wall",   "buildings", "workers", "effects",
                                         "bullets", "drones", "towers",    "zombies", "scenery"};
constexpr const char* kInterfaceFolders[] = {"ui", "icons"};
constexpr const char* kTextFont = "Roboto:style=Black";
// The interface's usual text size and outline, in canvas units.
constexpr float kTextSize = 32;
constexpr float kTextOutline = 3;
constexpr float kSvgUnitsPerWorldUnit = 100;

const game::SaveData* Save() {
    const game::DataManager* data = game::DataManager::Instance.get();
    return data ? &data->data : nullptr;
}

}  // namespace

void LoadingScreen::OnCreate() {
    game::MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

void LoadingScreen::Start() {
    UpdateLang();
    // The battle scene's files are read meanwhile, so that its first frames need not.
    ReadGameSceneAhead();
}

void LoadingScreen::UpdateLang() {
    const game::SaveData* save = Save();
    const std::string language = save ? save->currentLanguage.value_or("") : "";
    if (logo && logos.size() > 1) logo->SetSprite(logos[language == "zh-CN" ? 1 : 0]);
    // The quote is written in English, so it shows for every English code and no other.
    if (quote) quote->SetActive(language == "en" || language.starts_with("en-"));
}

void LoadingScreen::QueueWarmUp() {
    engine::Graphics* graphics = engine::Screen::graphics();
    const game::DataManager* data = game::DataManager::Instance.get();
    if (!graphics || !data || !data->gm()) return;
    engine::WarmUp& warmUp = graphics->Prewarm();
    const game::SaveData& save = data->data;

    // The field is drawn at the camera's saved zoom, else at its first one.
    float orthoSize = engine::OrthoCamera::kDefaultOrthoSize;
    for (const game::LevelData& level : save.levelData) {
        if (level.level == save.currentMapLevel && level.hasCameraState &&
            level.cameraOrthographicSize > 0)
            orthoSize = level.cameraOrthographicSize;
    }
    const float fieldDensity =
        graphics->camera.Viewport().y / (2 * orthoSize) / kSvgUnitsPerWorldUnit;
    const float canvasScale = graphics->canvas.Scale();
    for (const char* folder : kInterfaceFolders) warmUp.Pictures(folder, canvasScale);
    for (const char* folder : kFieldFolders) warmUp.Pictures(folder, fieldDensity);

    // Every character of the player's language, in the font the language is shown in.
    std::string language = save.currentLanguage.value_or("");
    if (language.empty()) language = game::GameTranslations::kFallbackLanguage;
    std::string pattern = kTextFont;
    if (const game::TranslatorManager* fonts = game::TranslatorManager::Instance.get())
        if (const game::FontMapper* mapped = fonts->Find(language, ""))
            if (!mapped->fontAsset.empty()) pattern = mapped->fontAsset;
    std::string text;
    if (const auto* texts = data->gm()->translations.Find(language))
        for (const auto& [key, translated] : *texts) text += translated;
    warmUp.Glyphs(text, graphics->Fonts().Load(pattern),
                  std::max(1, static_cast<int>(std::lround(kTextSize * canvasScale))),
                  std::max(1, static_cast<int>(std::lround(kTextOutline * canvasScale))));
}

void LoadingScreen::Update() {
    const game::DataManager* data = game::DataManager::Instance.get();
    if (!warmUpQueued && data && data->dataLoaded) {
        warmUpQueued = true;
        QueueWarmUp();
    }
    if (!bar) return;
    const float target = data && data->dataLoaded ? 1.0f : kWaitingFill;
    const float step = std::min(1.0f, engine::Time::unscaledDeltaTime() * kFillRate);
    bar->fillAmount += (target - bar->fillAmount) * step;
}

}  // namespace scenes
