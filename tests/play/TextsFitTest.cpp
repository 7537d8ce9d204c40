/*
 * Lays out the game's texts with the engine's own measure and fails when one is cut off, too small
 * to read, under a button or overlapping another. A test starts a scene, waits for what it needs,
 * and hands canvases to Check, either through CheckEveryScreen or by itself. Faults do not stop
 * the walk: they gather in a count by language and a report, which ExpectNoFaults turns into one
 * failure at the end. Every test also demands a least number of checked texts, so a walk that
 * finds nothing cannot pass.
 */
#include "Driver.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/EventManager.h"
#include "game/config/Language.h"
#include "game/data/DataManager.h"
#include "game/world/GameManager.h"
#include "scenes/loading/LoadingScreen.h"
#include "support/TempDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A glyph smaller than this many screen pixels cannot be read on a phone.
constexpr float kReadablePixels = 10;
// Boxes of lines may touch; they overlap when they share more than this, in canvas units.
constexpr float kOverlapSlack = 2;

/// Long but realistic values in place of the numbers the game shows: a full day's timer, a large
/// sum, the largest counts. A bare number in a box of money is a large sum.
std::string Widened(const std::string& text, const std::string& path) {
    const bool bare = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'K' || c == 'M';
    });
    // This comes before the scan below, which would widen a short sum too little: "50" gives
    // "999.9K" here but "99" there. The path holds the names of all ancestors, so a match on any
    // of them is enough.
    for (const char* money : {"Coins", "Gems", "Amount", "Cost", "Price"})
        if (bare && path.find(money) != std::string::npos) return "999.9K";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        int digits = 0, colons = 0;
        bool decimal = false;
        // A colon, point or comma belongs to the number only when a digit follows it. In "Wave 5."
        // the number is "5", which becomes "99", and the full stop is copied as it stands.
        while (end < text.size()) {
            const char c = text[end];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                ++digits;
            } else if (c == ':' && end + 1 < text.size() &&
                       std::isdigit(static_cast<unsigned char>(text[end + 1]))) {
                ++colons;
            } else if ((c == '.' || c == ',') && end + 1 < text.size() &&
                       std::isdigit(static_cast<unsigned char>(text[end + 1]))) {
                decimal = true;
            } else {
                break;
            }
            ++end;
        }
        // The suffix is not consumed: end still points at it and the next pass copies it. That is
        // why "1.5K" writes "999.9" below and comes out as "999.9K", not "999.9KK".
        const bool suffixed =
            end < text.size() && std::string_view("KMB").find(text[end]) != std::string_view::npos;
        // Colons are tested before the digit count, because "00:30" has four digits and would
        // otherwise turn into a sum instead of "59:59".
        if (colons >= 2) {
            out += "23:59:59";
        } else if (colons == 1) {
            out += "59:59";
        } else if (suffixed || decimal || digits >= 4) {
            out += suffixed ? "999.9" : "999.9K";
        } else {
            // Up to three digits keep their length, but at least two are written: "5" becomes "99"
            // and "250" becomes "999". From four digits on, as in "1500", the branch above has
            // already written "999.9K".
            out += std::string(static_cast<std::size_t>(std::max(digits, 2)), '9');
        }
        i = end;
    }
    return out;
}

// A text that fitted its box, with the bounds of its widened words. The object is borrowed, and is
// kept so that Check can tell a button's own label from a text the button covers.
struct Placed {
    std::string path;
    std::string text;
    glm::vec2 min, max;  // on the canvas
    const engine::Object* object;
};

// The shared size is negative on an axis where the boxes lie apart, and both axes must exceed the
// slack. Boxes spanning 0 to 20 and 18 to 40 in height share 2 units and pass; starting the second
// at 17 makes it 3, an overlap if the widths also share enough.
bool Overlap(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
    const glm::vec2 shared = glm::min(aMax, bMax) - glm::max(aMin, bMin);
    return shared.x > kOverlapSlack && shared.y > kOverlapSlack;
}

// An object counts as within itself, since the walk starts at inner.
bool Within(const engine::Object* inner, const engine::Object* outer) {
    for (const engine::Object* up = inner; up; up = up->parent())
        if (up == outer) return true;
    return false;
}

std::string PathOf(const engine::Object& object) {
    std::string path = object.name();
    for (const engine::Object* up = object.parent(); up; up = up->parent())
        path.insert(0, fmt::format("{}/", up->name()));
    return path;
}

bool Visible(const engine::Object& object, const engine::Text& text) {
    if (!object.activeInHierarchy() || !text.enabled() || text.text().empty()) return false;
    return text.color.a * text.alpha > 0.05f;
}

/// Every language at both phone shapes: each screen of the battle is shown in turn, its texts
/// set with long values and laid out by the engine's own measure. A text that does not fit its
/// box even at its smallest size, one shrunk past reading, and two texts of one screen that
/// overlap are each reported by language, screen, path and text.
class TextsFit : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override { engine::Log::ResetErrorCount(); }
    void TearDown() override {
        if (driver) driver->Run("quit");
        // The driver is dropped here, while the temporary folder it was given as its data folder
        // still exists.
        driver.reset();
    }

    // Has to run before Language, Check or CheckEveryScreen, which all use the driver without
    // testing it. The window takes its size from the test's parameter.
    void Start(const std::string& scene) {
        app::Options options;
        options.dataDir = dir.Path().string();
        options.seed = 5;
        options.width = GetParam().x;
        options.height = GetParam().y;
        options.scene = scene;
        driver = std::make_unique<playtest::Driver>(options);
    }
    // The manager may not exist in the first frames, so a null instance means not loaded yet.
    static bool Loaded() {
        const game::GameManager* game = game::GameManager::Instance.get();
        return game && game->gameLoaded;
    }
    static bool Configured() {
        return game::DataManager::Instance && game::DataManager::Instance->gm();
    }

    /// Checks the screens on show in every language, then shows each of the others in turn in
    /// every language. A popup opened out of turn may change what the screens below show, so
    /// those are checked first.
    void CheckEveryScreen() {
        const std::vector<game::Language> languages =
            game::DataManager::Instance->gm()->settings.languages;
        // A failure here leaves only this method, not the calling test. The caller's least count
        // still fails then, as nothing has been checked.
        ASSERT_EQ(languages.size(), 12u);
        // Taken once for both passes, so a canvas created later by an opened popup is not visited.
        const std::vector<engine::Object*> screens = Screens();
        for (const game::Language& language : languages) {
            Language(language.key);
            for (engine::Object* screen : screens)
                if (screen->activeInHierarchy()) Check(language.key, *screen);
        }
        for (const game::Language& language : languages) {
            Language(language.key);
            for (engine::Object* screen : screens) {
                // Screens already switched on had their turn in the first pass; skipping them also
                // keeps the SetActive(false) below from closing a screen that was open from the
                // start.
                if (screen->activeSelf()) continue;
                screen->SetActive(true);
                driver->Advance(0.5);  // the opening motion is over
                // Switching on a canvas does not show it while one of its ancestors is off, so it
                // is tested again before being measured.
                if (screen->activeInHierarchy()) Check(language.key, *screen);
                screen->SetActive(false);
                driver->Advance(playtest::Driver::kFrame);
            }
        }
    }
    void ExpectNoFaults() {
        std::ostringstream counts;
        for (const auto& [language, count] : failures) counts << " " << language << ":" << count;
        EXPECT_TRUE(failures.empty()) << "faults by language:" << counts.str() << "\n"
                                      << report.str();
    }

    // The key is written before the event is raised, so that listeners find the new language in
    // the data. The time advanced lets them finish before anything is measured.
    void Language(const std::string& key) {
        game::DataManager::Instance->data.currentLanguage = key;
        game::EventManager::ExecuteEvent(game::EventManagerEnum::LANGUAGE_CHANGED);
        driver->Advance(0.1);
    }

    /// The screens: every canvas at the top of the scene or opened above it.
    static std::vector<engine::Object*> Screens() {
        // Inactive canvases are asked for too: they are the closed popups that the second pass of
        // CheckEveryScreen opens. Nested canvases get entries of their own.
        std::vector<engine::Canvas*> canvases;
        for (engine::Object* root : engine::World::Get().activeScene()->roots())
            root->GetComponentsInChildren(canvases, true);
        std::vector<engine::Object*> screens;
        screens.reserve(canvases.size());
        for (engine::Canvas* canvas : canvases) screens.push_back(&canvas->object());
        return screens;
    }

    /// Checks the visible texts under `screen` that no nested canvas draws.
    void Check(const std::string& language, engine::Object& screen) {
        engine::FontLibrary& fonts = driver->host().graphics().Fonts();
        const float scale = engine::Canvas::View().Scale();
        std::vector<engine::Text*> texts;
        screen.GetComponentsInChildren(texts);
        std::vector<Placed> placed;
        const std::string where = language + " " + screen.name() + " ";
        for (engine::Text* text : texts) {
            engine::Object& object = text->object();
            if (!Visible(object, *text)) continue;
            // A text drawn by a nested canvas is left to that canvas's own turn; without this test
            // it would be checked and reported twice.
            if (engine::Canvas::Of(object) != screen.GetComponent<engine::Canvas>()) continue;
            const auto* rect = object.GetComponent<engine::RectTransform>();
            if (!rect || rect->size().x <= 0) continue;
            const std::string path = PathOf(object);
            const std::string shown = Widened(text->text(), path);
            // The style is a copy and the widened words go only to the layout call, so the text on
            // the screen stays as the game set it.
            engine::TextStyle style = text->style;
            style.font = text->font().empty() ? engine::FontId{0} : fonts.Load(text->font());
            const engine::TextLayout layout = engine::LayoutText(fonts, shown, style, rect->size());
            const std::string what = fmt::format("{}{} \"{}\"", where, path, shown);
            // Counted before the verdict, so texts with faults also go towards the least count the
            // tests demand.
            ++checked;
            if (!layout.fits) {
                failures[language] += 1;
                report << what << ": cut off (" << layout.extent.x << "x" << layout.extent.y
                       << " in " << rect->size().x << "x" << rect->size().y << ")\n";
                // A text that is cut off is not placed, so it is not reported again as small or
                // overlapping. One that is merely shrunk goes on and can gather further faults.
                continue;
            }
            // Turns the size chosen by the layout into screen pixels, through the canvas scale and
            // the rect's own scaling. Size 20 at a canvas scale of 0.5 and a rect scaling of 1
            // gives 10 pixels, which just passes; a rect scaling of 0.9 gives 9 and is reported.
            // Taking the axis's length keeps rotation from changing the result.
            const float pixels = layout.size * scale * glm::length(rect->ToCanvas().x);
            if (pixels < kReadablePixels) {
                failures[language] += 1;
                report << what << ": shrunk to " << pixels << " px\n";
            }
            const engine::Rect& r = rect->rect();
            const engine::Affine& toCanvas = rect->ToCanvas();
            // The layout's bounds count from the rect's corner, so that is added before the
            // transform. A mirrored transform can swap the two corners, hence the min and max when
            // the box is stored.
            const glm::vec2 a = toCanvas.Apply({r.x + layout.bounds.x, r.y + layout.bounds.y});
            const glm::vec2 b = toCanvas.Apply(
                {r.x + layout.bounds.x + layout.bounds.w, r.y + layout.bounds.y + layout.bounds.h});
            placed.push_back({path, shown, glm::min(a, b), glm::max(a, b), &object});
        }
        // A button that a text is not part of covers it.
        std::vector<engine::Button*> buttons;
        screen.GetComponentsInChildren(buttons);
        for (const engine::Button* button : buttons) {
            const engine::Object& object = button->object();
            const auto* rect = object.GetComponent<engine::RectTransform>();
            if (!object.activeInHierarchy() || !rect) continue;
            if (engine::Canvas::Of(object) != screen.GetComponent<engine::Canvas>()) continue;
            // Starts inside out, so that the first corner replaces both values.
            glm::vec2 low{1e9f}, high{-1e9f};
            for (const glm::vec2 corner : rect->WorldCorners()) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
            // Ancestry is tested both ways: a label inside its button is no fault, nor is a button
            // placed beneath a text in the hierarchy.
            for (const Placed& p : placed)
                if (!Within(p.object, &object) && !Within(&object, p.object) &&
                    Overlap(p.min, p.max, low, high)) {
                    failures[language] += 1;
                    report << where << p.path << " \"" << p.text << "\" is under " << PathOf(object)
                           << "\n";
                }
        }
        // Starting at i + 1 reports each pair once and never compares a text with itself.
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const Placed& p = placed[i];
                const Placed& q = placed[j];
                if (Overlap(p.min, p.max, q.min, q.max)) {
                    failures[language] += 1;
                    report << where << p.path << " \"" << p.text << "\" overlaps " << q.path
                           << " \"" << q.text << "\"\n";
                }
            }
    }

    testsupport::TempDir dir;
    std::unique_ptr<playtest::Driver> driver;
    // An entry appears only when a fault is counted, so an empty map means there were none.
    std::map<std::string, int> failures;
    std::ostringstream report;
    int checked = 0;
};

TEST_P(TextsFit, TheBattleAndEveryPopup) {
    Start("LoadingScreen");
    driver->SkipTutorial();
    // Waits for at most 600 steps of 0.1, or 60 seconds of game time, and stops as soon as the
    // game has loaded.
    for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
    ASSERT_TRUE(Loaded());
    driver->Advance(1);
    CheckEveryScreen();
    // With twelve languages this asks for more than 166 texts in each on average, over both
    // passes.
    EXPECT_GT(checked, 2000);
    ExpectNoFaults();
}

// The lessons' words, each in the tutorial's box with its button below.
TEST_P(TextsFit, EveryLesson) {
    Start("LoadingScreen");
    driver->SkipTutorial();
    for (int i = 0; i < 600 && !Loaded(); ++i) driver->Advance(0.1);
    ASSERT_TRUE(Loaded());
    std::vector<engine::Text*> texts;
    for (engine::Object* root : engine::World::Get().activeScene()->roots())
        root->GetComponentsInChildren(texts, true);
    // Inactive texts are searched as well, because the tutorial was skipped and its box may be
    // closed. The first text directly under the container is taken to hold the lesson's words.
    const auto words = std::find_if(texts.begin(), texts.end(), [](const engine::Text* text) {
        const engine::Object* parent = text->object().parent();
        return parent && parent->name() == "TutorialContainer";
    });
    ASSERT_NE(words, texts.end());
    engine::Object* screen = &(*words)->object();
    // Every ancestor has to be on for the text to show. The walk goes on to the root, so screen
    // ends as the topmost canvas on the way; changing it inside the loop does not disturb up.
    for (engine::Object* up = screen; up; up = up->parent()) {
        up->SetActive(true);
        if (up->GetComponent<engine::Canvas>()) screen = up;
    }
    const game::DataManager& data = *game::DataManager::Instance.get();
    const std::vector<game::Language> languages = data.gm()->settings.languages;
    for (const game::Language& language : languages) {
        // The switch comes before the lookup, which is given no language of its own, and before
        // SetText, so listeners to the change cannot overwrite the lesson.
        Language(language.key);
        for (int lesson = 1; lesson <= 8; ++lesson) {
            const std::string text = data.translations.t("tut." + std::to_string(lesson));
            if (text.starts_with("tut.")) continue;  // a lesson without words
            (*words)->SetText(text);
            driver->Advance(playtest::Driver::kFrame);
            Check(language.key, *screen);
        }
    }
    // Asks for more than 72 texts, or over six for each of the twelve languages. Other visible
    // texts of the same canvas count too.
    EXPECT_GT(checked, 12 * 6);
    ExpectNoFaults();
}

TEST_P(TextsFit, TheIntroAndItsTerms) {
    Start("Intro");
    // Waits for the configuration only, which CheckEveryScreen needs for its list of languages;
    // this scene is not required to have a GameManager.
    for (int i = 0; i < 600 && !Configured(); ++i) driver->Advance(playtest::Driver::kFrame);
    ASSERT_TRUE(Configured());
    driver->Advance(1);
    CheckEveryScreen();
    EXPECT_GT(checked, 12);
    ExpectNoFaults();
}

// The loading screen shows before the configuration is read; only English has its quote.
TEST_P(TextsFit, TheLoadingScreen) {
    Start("LoadingScreen");
    driver->Advance(playtest::Driver::kFrame);
    // Fatal, because the next line goes through the instance.
    ASSERT_NE(scenes::LoadingScreen::Instance.get(), nullptr);
    scenes::LoadingScreen::Instance->quote->SetActive(true);  // a first start shows none
    driver->Advance(playtest::Driver::kFrame);
    // Check is called directly, as CheckEveryScreen would read its languages from a configuration
    // that is not there yet.
    for (engine::Object* screen : Screens()) Check("en-US", *screen);
    EXPECT_GT(checked, 0);
    ExpectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(Phones, TextsFit,
                         ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}),
                         [](const auto& info) {
                             // GoogleTest allows no punctuation in these names, so the size is
                             // joined by a letter, as in "540x960".
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
