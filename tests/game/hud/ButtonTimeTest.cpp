/*
 * Checks the battle speed button: which speeds it offers, what it writes to the global time scale
 * and its label, and which position it stores. The fixture puts a label under an inactive button
 * and writes the speed list straight into the settings. A test therefore sets the list and saved
 * position first and then calls Show, which reads both; presses move on from there.
 */
#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "game/data/DataFixture.h"
#include "game/hud/ButtonTime.h"

#include <vector>

namespace datatest {
namespace {

class ButtonTimeTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Boot(NewInstall("player"));
        ASSERT_TRUE(Loaded());
        engine::Object& object = engine::World::Get().activeScene()->CreateObject("ButtonTime");
        label = &engine::World::Get()
                     .activeScene()
                     ->CreateObject("Text", &object)
                     .AddComponent<engine::Text>();
        button = &object.AddComponent<game::ButtonTime>();
        button->textTimeModifier = label;
        object.SetActive(false);
    }
    void Speeds(std::vector<float> list) { Data().gm()->settings.timeModifiers = std::move(list); }

    game::ButtonTime* button = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(ButtonTimeTest, PressesStepThroughTheSpeedsWithTheFastestAdded) {
    Speeds({1, 2});
    button->Show();
    EXPECT_EQ(Data().gm()->settings.timeModifiers, (std::vector<float>{1, 2, 4}));
    struct Step {
        float scale;
        const char* label;
    };
    // The scale is not always the modifier itself: label 2 runs at 1.5 and label 4 at 3. The
    // fourth press comes after the wrap back to 1, so the stored position ends at 1.
    for (const Step step : {Step{1, "1"}, Step{1.5f, "2"}, Step{3, "4"}, Step{1, "1"}}) {
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), step.scale);
        EXPECT_EQ(label->text(), step.label);
        button->OnClick();
    }
    EXPECT_EQ(Data().data.timeIndex, 1);
}

TEST_F(ButtonTimeTest, OtherModifiersAreTheirOwnScale) {
    Speeds({1, 3});
    Data().data.timeIndex = 1;
    button->Show();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3);
    EXPECT_EQ(label->text(), "3");
}

// The next battle starts at the saved speed; the wall's fall and the wave's end do not change it.
TEST_F(ButtonTimeTest, ResetKeepsTheSavedSpeedForTheNextBattle) {
    Speeds({1, 2});
    button->Show();
    button->OnClick();
    // The second press reaches position 2, the added 4, whose scale is 3.
    button->OnClick();
    button->ResetTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Data().data.timeIndex, 2);
    button->Hide();
    button->Show();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3);
}

TEST_F(ButtonTimeTest, ASavedPositionOutsideTheListIsTheFirstSpeed) {
    for (const int saved : {-1, 7}) {
        // Show adds the 4 to the stored list, so each round starts from a fresh one.
        Speeds({1, 2});
        Data().data.timeIndex = saved;
        button->Show();
        EXPECT_EQ(button->_index, 0) << saved;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(label->text(), "1");
        button->OnClick();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f) << "the next press goes on from there";
    }
}

}  // namespace
}  // namespace datatest
