#include "CanvasBox.h"
#include "PlayedGame.h"
#include "engine/scene/Object.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "game/hud/AdContainer.h"
#include "game/hud/AdRewardPopupFixed.h"
#include "game/services/AdsManager.h"
#include "platform/desktop/StandInAds.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <string>
#include <vector>

namespace {

using playing::Box;
using playing::BoxOf;

// Boxes may touch; they overlap when they share more than a couple of canvas units.
bool Overlap(const Box& a, const Box& b) {
    const glm::vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > 2 && shared.y > 2;
}

bool Within(const engine::Object& inner, const engine::Object& outer) {
    for (const engine::Object* up = &inner; up; up = up->parent())
        if (up == &outer) return true;
    return false;
}

class AdCards : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            Boot(11, [](game::GameData& config) { config.settings.boostWave = 0; }));
        driver->Advance(2);
    }
};

// Each offer on the field, once it has popped up: its words stay off its watch button, and the
// card stays clear of the power-up column beside it.
TEST_F(AdCards, TheOffersKeepTheirWordsOffTheButtonAndTheColumnClear) {
    game::AdContainer& offers = *Game().adContainer;
    offers.rewardFixedGems->Show(true, "gems", 25);
    offers.rewardFixedCoins->Show(true, "coins", 99900);
    offers.rewardFixedFix->Show(true, "fix", 0);
    const engine::Object* column = Find("Canvas/PowerupsIdle");
    ASSERT_TRUE(column);
    for (const char* name : {"AdRewardGems", "AdRewardCoins", "AdRewardFix", "AdRewardFixedGems",
                             "AdRewardFixedCoins"}) {
        SCOPED_TRACE(name);
        engine::Object* card = Find(std::string("Canvas/") + name);
        ASSERT_TRUE(card);
        card->SetActive(true);
        driver->Advance(1);  // the card's opening motion is over
        const engine::Object* watch = card->Find("Body/Card/Content/ButtonWatch");
        ASSERT_TRUE(watch && watch->activeInHierarchy());
        std::vector<engine::Text*> texts;
        card->GetComponentsInChildren(texts);
        for (const engine::Text* text : texts) {
            const engine::Object& words = text->object();
            if (Within(words, *watch) || words.parent()->name() == "Title") continue;
            EXPECT_FALSE(Overlap(BoxOf(words), BoxOf(*watch)))
                << words.parent()->name() << " lies under the watch button";
        }
        EXPECT_FALSE(Overlap(BoxOf(*card), BoxOf(*column))) << "the card hides the power-ups";
        card->SetActive(false);
    }
}

// The stand-in ad card while it counts down warns that closing pays nothing; once the ad is over
// it says the reward is there to claim, above the button that pays it.
TEST_F(AdCards, AFinishedAdSaysItsRewardIsReady) {
    Tap("LeftIdle/ButtonBoost");
    Tap("PopupBoost/Frame/Content/ButtonBuy");
    Tap("UpgradePopup/Frame/Content/ButtonClaim");
    ASSERT_TRUE(WaitForAdButtons());
    Tap("PopupBoost/Frame/Content/ButtonWatch");
    ASSERT_TRUE(AdCardShown());
    engine::Object& frame = *game::AdsManager::Instance->object().Find("AdCard/Frame");
    EXPECT_TRUE(frame.FindChild("Playing")->activeInHierarchy());
    EXPECT_FALSE(frame.FindChild("Done")->activeInHierarchy());

    driver->Advance(platform::desktop::StandInAds::kCountdownSeconds + 0.2);
    EXPECT_FALSE(frame.FindChild("Playing")->activeInHierarchy());
    EXPECT_TRUE(frame.FindChild("Done")->activeInHierarchy());
    EXPECT_TRUE(Item("AdCard/Frame/ButtonFinish"));
    const int marks = Save().boostBonusCount;
    ASSERT_TRUE(TapItem("AdCard/Frame/ButtonFinish"));
    EXPECT_FALSE(AdCardShown());
    EXPECT_EQ(Save().boostBonusCount, marks + 1);
}

}  // namespace
