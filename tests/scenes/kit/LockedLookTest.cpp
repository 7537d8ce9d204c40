/*
 * Checks how a kit button's sprite follows its interactable flag: a coloured button turns grey
 * when locked and regains its colour when unlocked. The tests call Step after changing the flag or
 * the sprite and before reading the result.
 */
#include "engine/widgets/WidgetFixture.h"
#include "scenes/kit/Kit.h"

#include <gtest/gtest.h>

namespace widgettest {
namespace {

using scenes::kit::Tone;

class LockedLookTest : public WidgetTest {
protected:
    engine::Button& PriceButton(Tone tone) {
        return scenes::kit::Button(*root, "ButtonBuy", tone, {0.5f, 0.5f}, {280, 90}, "500");
    }
    static const std::string& SpriteOf(const engine::Button& button) {
        return button.object().GetComponent<engine::Image>()->sprite();
    }
};

// A price the player cannot pay shows grey, the colour of what cannot be pressed, with the
// caption left at full strength; paid for, it is green again.
TEST_F(LockedLookTest, ALockedButtonIsGreyAndGetsItsColourBackWhenItCanBePressed) {
    engine::Button& buy = PriceButton(Tone::Green);
    Step();
    EXPECT_EQ(SpriteOf(buy), "ui/button_green");
    buy.interactable = false;
    Step();
    EXPECT_EQ(SpriteOf(buy), "ui/button_grey");
    EXPECT_EQ(buy.VisualTint(), engine::Color::White()) << "the caption is not darkened";
    buy.interactable = true;
    Step();
    EXPECT_EQ(SpriteOf(buy), "ui/button_green");
}

TEST_F(LockedLookTest, AColourGivenWhileLockedIsTheOneItComesBackTo) {
    engine::Button& offer = PriceButton(Tone::Green);
    offer.interactable = false;
    Step();
    // The new sprite arrives while grey is showing: grey has to win again, and gold has to replace
    // green as the colour to restore.
    offer.object().GetComponent<engine::Image>()->SetSprite("ui/button_gold");
    Step();
    EXPECT_EQ(SpriteOf(offer), "ui/button_grey");
    offer.interactable = true;
    Step();
    EXPECT_EQ(SpriteOf(offer), "ui/button_gold");
}

TEST_F(LockedLookTest, AGreyButtonStaysAsItIs) {
    engine::Button& locked = PriceButton(Tone::Grey);
    locked.interactable = false;
    Step();
    EXPECT_EQ(SpriteOf(locked), "ui/button_grey");
    // With no other sprite to change to, a grey button shows its lock through the disabled tint,
    // whereas a coloured one stays white.
    EXPECT_EQ(locked.VisualTint(), locked.disabledTint);
}

}  // namespace
}  // namespace widgettest
