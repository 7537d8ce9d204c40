/*
 * Checks the death-mode row of the settings menu against the save. The fixture adds the menu to
 * the reward scene, and one table-driven test sets the reached and current factors, shows the
 * menu, plays a string of presses and compares factor, label and buttons.
 */
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/MenuSettings.h"
#include "game/rewards/RewardFixture.h"

#include <string>
#include <vector>

namespace {

/// The reward fixture with the settings menu's death-mode row.
class SettingsMenuTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // Keeps the base fixture's builder by copy and runs it first, since the last line of this
        // lambda needs the popup manager to be on the managers object already.
        extraScene = [rewards = extraScene](engine::Scene& scene, engine::Object& managers) {
            rewards(scene, managers);
            engine::Object& root = scene.CreateObject("Settings", &managers);
            auto& menu = root.AddComponent<game::MenuSettings>();
            menu.buttonDeathModeMinus =
                &scene.CreateObject("Minus", &root).AddComponent<engine::Button>();
            menu.buttonDeathModePlus =
                &scene.CreateObject("Plus", &root).AddComponent<engine::Button>();
            menu.textCurrentDeathMode =
                &scene.CreateObject("Factor", &root).AddComponent<engine::Text>();
            root.SetActive(false);
            managers.GetComponent<game::PopupManager>()->popupSettings = &menu;
        };
    }
    game::MenuSettings& Menu() {
        return *dynamic_cast<game::MenuSettings*>(Popups().popupSettings);
    }
};

// The factor halves and doubles between 1 and the highest reached; the row shows it cut to a whole
// number and offers only the moves that change it.
TEST_F(SettingsMenuTest, TheDeathModeFactorMovesWithinWhatWasReached) {
    struct Case {
        // The upper limit for the factor, stored as deathModeModifier; current is the factor the
        // case starts from.
        float reached;
        float current;
        std::string presses;  // '+' or '-' in order
        float after;
        const char* shown;
        bool minus;
        bool plus;
    };
    // With 3 reached, doubling 2 would give 4 and is cut to 3, and halving that gives 1.5. The
    // label cuts 1.5 to x1, and minus is off although the stored factor is still above 1. Presses
    // beyond either end, as in "+++" and "---", change nothing.
    const std::vector<Case> cases{
        {1, 1, "", 1, "x1", false, false},  {4, 1, "+", 2, "x2", true, true},
        {4, 1, "++", 4, "x4", true, false}, {4, 1, "+++", 4, "x4", true, false},
        {4, 4, "--", 1, "x1", false, true}, {4, 4, "---", 1, "x1", false, true},
        {3, 2, "+", 3, "x3", true, false},  {3, 2, "+-", 1.5f, "x1", false, true},
    };
    Start();
    for (const Case& test : cases) {
        // Both factors are written before Show, so the row opens with this case's values and
        // nothing left from the previous one.
        Save().deathModeModifier = test.reached;
        Save().currentDeathModifier = test.current;
        Menu().Show();
        for (const char press : test.presses)
            press == '+' ? Menu().OnPlusDeathMode() : Menu().OnMinusDeathMode();
        // Names the failing case by limit and presses; the starting factor is not needed to tell
        // the cases apart.
        const std::string label = std::to_string(test.reached) + " " + test.presses;
        EXPECT_FLOAT_EQ(Save().currentDeathModifier, test.after) << label;
        EXPECT_EQ(Menu().textCurrentDeathMode->text(), test.shown) << label;
        EXPECT_EQ(Menu().buttonDeathModeMinus->interactable, test.minus) << label;
        EXPECT_EQ(Menu().buttonDeathModePlus->interactable, test.plus) << label;
        Menu().Hide();
    }
}

}  // namespace
