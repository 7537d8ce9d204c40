#include "CanvasBox.h"
#include "PlayedGame.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using playing::Box;
using playing::BoxOf;

// The lowest of the column's rows that are shown.
Box LastRow(const engine::Object& rows) {
    Box last;
    for (const engine::Object* row : rows.children())
        if (row->activeSelf() && BoxOf(*row).max.y > last.max.y) last = BoxOf(*row);
    return last;
}

class PopupFit : public playing::PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(5));
        driver->Advance(2);
    }
};

// The upgrade menu's card ends a little below its last row, whichever tab is shown and however
// many rows it has; its top, with the tabs, stays put; the shop button, when shown, gets room of
// its own under the rows.
TEST_F(PopupFit, TheUpgradeCardIsAsTallAsItsRowsAndKeepsItsTabsInPlace) {
    ASSERT_TRUE(Tap("ButtonUpgradeWorkers"));
    driver->Advance(1);
    const engine::Object* frame = Find("Canvas/UpgradeMenu/Frame");
    const engine::Object* rows = Find("Canvas/UpgradeMenu/Frame/Content/Rows");
    engine::Object* shop = Find("Canvas/UpgradeMenu/Frame/Content/ButtonShop");
    ASSERT_TRUE(frame && rows && shop);
    shop->SetActive(false);
    driver->Advance(0.1);

    std::vector<float> heights;
    float top = BoxOf(*frame).min.y;
    for (const char* tab : {"TabArmory", "TabTower", "TabDrones"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(Tap(tab));
        const Box card = BoxOf(*frame), last = LastRow(*rows);
        const float rowHeight = last.max.y - last.min.y;
        EXPECT_LT(last.max.y, card.max.y);
        EXPECT_LT(card.max.y - last.max.y, rowHeight) << "paper is left empty under the rows";
        EXPECT_NEAR(card.min.y, top, 1) << "the tabs moved";
        heights.push_back(card.max.y - card.min.y);
    }
    EXPECT_LT(heights[0], heights[1]) << "the armory's three rows took the towers' four rows' card";

    shop->SetActive(true);
    driver->Advance(0.1);
    const Box card = BoxOf(*frame), button = BoxOf(*shop), last = LastRow(*rows);
    EXPECT_GT(card.max.y - card.min.y, heights[2]);
    EXPECT_GT(button.min.y, last.max.y) << "the shop button lies over the rows";
    EXPECT_LE(button.max.y, card.max.y);
}

}  // namespace
