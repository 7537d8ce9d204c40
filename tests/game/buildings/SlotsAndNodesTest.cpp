/*
 * Plays through buying towers on slots and dragging them about, then checks the slots, the towers
 * and the save data together. Play() comes first, Buy() puts a tower on a slot, and DragTo() drops
 * it at a point whose surroundings decide the outcome: a free slot takes it, a tower of the same
 * level merges with it, one of another level trades places. What must hold after each drop is that
 * a tower's buildingSlot and the slots' built flags agree. The remaining tests cover prices,
 * refused drags, the markers shown during a drag and the upgrade menu in the tutorial.
 */
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/BattleFixture.h"

namespace battletest {
namespace {

using SlotsAndNodes = BattleTest;

TEST_F(SlotsAndNodes, BuyingNeedsTheWholePrice) {
    Play();
    struct Case {
        float money;
        bool bought;
    };
    // The two amounts lie on either side of the price of 10: 9 must leave the money untouched, and
    // exactly 10 must buy and leave 0. Each case has its own slot, so the single tower found
    // afterwards has to stand on Slot(1).
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        SCOPED_TRACE(c.money);
        game::BuildingSlot& slot = Slot(c.bought ? 1 : 0);
        Save().money = c.money;
        slot.BuyTower();
        Step(2);
        EXPECT_EQ(slot.built, c.bought);
        EXPECT_EQ(slot.coinsPrice->activeSelf(), !c.bought);
        EXPECT_EQ(Save().money, c.bought ? 0 : c.money);
    }
    ASSERT_EQ(StandingTowers().size(), 1u);
    const game::Node& tower = *StandingTowers().front();
    EXPECT_EQ(tower.buildingSlot, &Slot(1));
    EXPECT_EQ(tower.object().position(), Slot(1).object().position() + glm::vec3(0, 1, 0));
    EXPECT_TRUE(tower.tower->IsActive());  // built within a frame
    EXPECT_EQ(Save().totalTowers, 1);
    EXPECT_TRUE(Slot(1).coinsSpent->activeSelf());  // its clip hides it and the slot
}

TEST_F(SlotsAndNodes, ThePriceFollowsTheStartLevelAndTheLastEntryServesBeyondIt) {
    // The start level goes in through the JSON edit handed to Play(), so it is in place before the
    // slot is asked for its price.
    Play([](Json& json) { json["game_data"]["upgrades_v2"]["tower_start_level"]["start"] = 6; });
    EXPECT_EQ(Game().GetTowerLevel(), 6);
    EXPECT_EQ(Slot(0).GetPrice(), 80);
}

TEST_F(SlotsAndNodes, DroppingOnAFreeSlotMovesAndMirrorsTheTower) {
    Play();
    game::Node& tower = Buy(0);
    const glm::vec3 last = Slot(kSlots - 1).object().position();
    DragTo(tower, {last.x, last.y});
    EXPECT_EQ(tower.buildingSlot, &Slot(kSlots - 1));
    EXPECT_TRUE(Slot(kSlots - 1).built);
    EXPECT_FALSE(Slot(0).built);
    // The slot left behind has to be visible again as well as free, or no new tower could be
    // bought there.
    EXPECT_TRUE(Slot(0).object().activeSelf());
    EXPECT_EQ(tower.object().position(), last + glm::vec3(0, 1, 0));
    // Mirroring is done by a negative x scale on the sprites, not on the tower's object.
    EXPECT_LT(tower.sprites->localScale().x, 0);  // that slot faces right
    EXPECT_FALSE(Game().draggingNode);
}

TEST_F(SlotsAndNodes, DroppingNearATowerOfTheSameLevelMergesThem) {
    Play();
    game::Node& dragged = Buy(0);
    game::Node& kept = Buy(1);
    dragged.tower->bullets = 5;
    kept.tower->bullets = 12;
    // Beside the partner, away from any slot.
    const glm::vec3 at = kept.object().position();
    // The dragged tower is used up and the one it lands on survives, so position and slot come
    // from kept. Their ammunition adds up: 5 + 12 = 17, below the new maximum of 20.
    DragTo(dragged, {at.x + 0.5f, at.y + 0.5f});
    EXPECT_EQ(kept.nodeLevel, 2);
    EXPECT_EQ(kept.tower->bullets, 17);
    EXPECT_EQ(kept.tower->maxBullets, 20);
    // The used-up tower is switched off, not destroyed, so the reference can still be read here.
    EXPECT_FALSE(dragged.object().activeSelf());
    EXPECT_FALSE(Slot(0).built);
    EXPECT_EQ(Save().merges, 1);
    EXPECT_EQ(Save().towerUnlocked, 2);
    // The merge saved the layout, without the consumed tower.
    const game::LevelData& record = Data().GetOrCreateLevelData(1);
    ASSERT_EQ(record.buildings.size(), 2u);  // the crafter and the merged tower
    // The record counts slots from one: the tower on Slot(1) is stored as 2.
    EXPECT_EQ(record.buildings[1].buildSlot, 2);
    EXPECT_EQ(record.buildings[1].level, 2);
}

TEST_F(SlotsAndNodes, MergingCapsTheAmmunitionAtTheNewMaximum) {
    Play();
    game::Node& dragged = Buy(0);
    game::Node& kept = Buy(1);
    // Both towers are full, so 10 + 10 meets the merged maximum of 20 exactly.
    dragged.tower->bullets = 10;
    kept.tower->bullets = 10;
    dragged.tower->maxBullets = kept.tower->maxBullets = 10;
    const glm::vec3 at = kept.object().position();
    DragTo(dragged, {at.x, at.y + 0.5f});
    EXPECT_EQ(kept.tower->maxBullets, 20);
    EXPECT_EQ(kept.tower->bullets, 20);
}

TEST_F(SlotsAndNodes, DroppingNearATowerOfAnotherLevelSwapsTheirSlots) {
    Play();
    game::Node& first = Buy(0);
    game::Node& second = Buy(1);
    // The argument is the level to reach, not the number of steps: a tower bought at level 1 ends
    // at 3.
    second.UpgradeLevel(3, false);
    const glm::vec3 at = second.object().position();
    DragTo(first, {at.x - 0.4f, at.y + 0.4f});
    EXPECT_EQ(first.buildingSlot, &Slot(1));
    EXPECT_EQ(second.buildingSlot, &Slot(0));
    EXPECT_EQ(second.object().position(), Slot(0).object().position() + glm::vec3(0, 1, 0));
    // Both slots stay occupied through the swap; freeing the old slot, as a plain move does, would
    // leave a tower standing on a slot marked empty.
    EXPECT_TRUE(Slot(0).built);
    EXPECT_TRUE(Slot(1).built);
    EXPECT_EQ(first.nodeLevel, 1);
    EXPECT_EQ(second.nodeLevel, 3);
}

TEST_F(SlotsAndNodes, ATowerThatIsNotReadyOrBusyCannotBePickedUp) {
    Play();
    game::Node& tower = Buy(0);
    const glm::vec3 home = tower.object().position();
    const glm::vec3 away = Slot(5).object().position();

    game::GameMergeManager::Instance->autoMergeInProgress = true;
    DragTo(tower, {away.x, away.y});
    // Cleared before the second attempt, so that one is refused because of the building state
    // alone.
    game::GameMergeManager::Instance->autoMergeInProgress = false;
    tower.tower->SetBuilding();
    DragTo(tower, {away.x, away.y});

    EXPECT_EQ(tower.object().position(), home);
    EXPECT_EQ(tower.buildingSlot, &Slot(0));
    EXPECT_FALSE(Game().draggingNode);
}

TEST_F(SlotsAndNodes, PartnersShowTheirMarkersOnlyWhileATowerIsHeld) {
    Play();
    game::Node& held = Buy(0);
    game::Node& same = Buy(1);
    game::Node& other = Buy(2);
    other.UpgradeLevel(2, false);
    // Calls the handlers directly instead of DragTo(), because the markers have to be read between
    // press and release. The middle value is the world position of the pointer.
    held.OnPointerDown({{0, 0}, held.object().position(), {0, 0}});
    EXPECT_TRUE(Game().draggingNode);
    EXPECT_TRUE(same.mergeRadius->activeSelf());
    // The two markers exclude each other: a tower of the same level shows the merge ring, one of
    // another level the block ring.
    EXPECT_FALSE(same.blockRadius->activeSelf());
    EXPECT_TRUE(other.blockRadius->activeSelf());
    EXPECT_TRUE(held.tower->shootRange->activeSelf());
    held.OnPointerUp({{0, 0}, held.object().position(), {0, 0}});
    EXPECT_FALSE(same.mergeRadius->activeSelf());
    EXPECT_FALSE(other.blockRadius->activeSelf());
    EXPECT_FALSE(held.tower->shootRange->activeSelf());
    EXPECT_EQ(held.buildingSlot, &Slot(0));  // dropped where it was picked up
}

TEST_F(SlotsAndNodes, TheFirstLessonsKeepTheTowersUpgradeMenuShut) {
    game::UIPopup* menu = nullptr;
    // Has to be set before Play(), which builds the scene; menu stays null until this has run. The
    // lambda refers to a local variable, so it is good for this test only.
    extraScene = [&menu](engine::Scene& scene, engine::Object& managers) {
        managers.AddComponent<game::TutorialManager>();
        auto& popups = managers.AddComponent<game::PopupManager>();
        engine::Object& object = scene.CreateObject("UpgradeMenu");
        object.SetActive(false);
        menu = &object.AddComponent<game::UIPopup>();
        popups.popupUpgradeMenu = menu;
    };
    Play();
    Slot(0).slotEnabled = true;  // the first lesson holds the slots back
    game::Node& node = Buy(0);
    game::TutorialManager& tutorial = *game::TutorialManager::Instance.get();
    // The tutorial blocks the menu at step 5 and lets it open at step 6. Outside the tutorial the
    // step plays no part, so even step 2 opens it.
    for (const auto& [mode, step, opens] :
         {std::tuple{true, 5, false}, std::tuple{true, 6, true}, std::tuple{false, 2, true}}) {
        // Closes the menu left open by the previous pass; otherwise IsOpen() could be true without
        // this call having opened it.
        menu->object().SetActive(false);
        tutorial.tutorialMode = mode;
        tutorial.curStep = step;
        node.OpenUpgradeMenu();
        EXPECT_EQ(menu->IsOpen(), opens) << "tutorial " << mode << " at step " << step;
    }
}

}  // namespace
}  // namespace battletest
