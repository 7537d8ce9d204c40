/*
 * Boots the loading screen once for each saved language and checks the logo, the quote and that
 * the bar fills. Each round runs from a fresh install through boot and loading to the end of the
 * session.
 */
#include "engine/widgets/Image.h"
#include "game/data/DataFixture.h"
#include "scenes/loading/LoadingScreen.h"
#include "scenes/loading/LoadingScreenScene.h"

#include <fstream>

namespace datatest {
namespace {

// The logo and the quote follow the language saved before this start; a first start has none yet.
TEST_F(DataTest, LoadingScreenDressesItselfInTheSavedLanguage) {
    struct Case {
        // Without a value no save file is written, which makes the round a first start.
        std::optional<std::string> saved;
        const char* logo;
        bool quote;
    };
    const std::vector<Case> cases{
        {std::nullopt, "logo/logo", false},
        {"zh-CN", "logo/logo_zh", false},
        {"en-US", "logo/logo", true},
        {"de-DE", "logo/logo", false},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logo + std::string(c.quote ? " with" : " without") + " quote");
        // The folders run from player0 to player3, so no round sees another's save.
        Install& install = NewInstall("player" + std::to_string(run++));
        if (c.saved) {
            game::SaveData save;
            save.appStarts = 2;
            save.currentLanguage = c.saved;
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the boot reads it.
            std::ofstream(install.SaveFile(), std::ios::binary) << SaveBytes(save);
        }
        Boot(install, scenes::BuildLoadingScreen);
        Step();
        const scenes::LoadingScreen* screen = scenes::LoadingScreen::Instance.get();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->logo->sprite(), c.logo);
        EXPECT_EQ(screen->quote->activeSelf(), c.quote);
        ASSERT_TRUE(Loaded());
        ASSERT_TRUE(StepUntil([&] { return screen->bar->fillAmount > 0.9f; }));
        End();
    }
}

}  // namespace
}  // namespace datatest
