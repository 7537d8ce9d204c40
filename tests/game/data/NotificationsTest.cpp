/*
 * Checks which notifications SetupNotifications leaves scheduled for a given configuration and
 * unlocked tower. Start writes the changed configuration as the cached one, boots and sets the
 * tower; the test then calls SetupNotifications, and Pictures reduces the schedule to one number
 * per notification. The last test boots by itself, because it looks at what happens during the
 * start.
 */
#include "DataFixture.h"

#include <fstream>

namespace datatest {
namespace {

using Json = nlohmann::ordered_json;

class Notifications : public DataTest {
protected:
    /// Starts with the built-in configuration's notifications changed, once the pictures are in.
    void Start(const std::function<void(Json&)>& edit, int towerUnlocked) {
        Install& install = NewInstall("a");
        std::ofstream(install.CachedConfig())
            << Document([&](Json& json) { edit(json["game_data"]["notifications_v2"]); });
        Boot(install);
        ASSERT_TRUE(Loaded());
        const auto folder = install.files->DataFolder();
        // Loading can finish before the pictures are on disk, so wait for this one before anything
        // is scheduled.
        ASSERT_TRUE(
            StepUntil([&] { return std::filesystem::exists(folder / "notif_tower_5.png"); }));
        // Set after loading, so that the loaded save cannot overwrite it.
        Data().data.towerUnlocked = towerUnlocked;
        notifications = install.notifications;
    }
    /// The picture number of each scheduled notification, 0 for none.
    std::vector<int> Pictures() {
        std::vector<int> pictures;
        // The checks in this loop run for every scheduled notification, so each test that calls
        // this also verifies icon, channel and titles.
        for (const platform::Notification& n : notifications->Scheduled()) {
            EXPECT_EQ(n.smallIcon, "icon_0");
            EXPECT_EQ(n.channelId, "channel_id");
            if (!n.bigPicture) {
                pictures.push_back(0);
                EXPECT_EQ(n.title, "T") << "ordinary texts go without a picture";
                continue;
            }
            const std::string path = n.bigPicture->picturePath;
            // The fifth character from the end stands just before ".png": "notif_tower_5.png"
            // gives '5' and so 5. This holds for single-digit numbers only.
            pictures.push_back(path[path.size() - 5] - '0');
            EXPECT_EQ(n.title, "LT");
            EXPECT_EQ(n.bigPicture->summary, n.text);
            EXPECT_TRUE(n.bigPicture->showWhenCollapsed);
        }
        return pictures;
    }

    platform::desktop::DesktopNotifications* notifications = nullptr;
};

// Untranslated keys show as themselves, which makes the texts easy to tell apart.
void Texts(Json& n, const std::vector<int>& times) {
    n["enabled"] = true;
    // With one entry per list the outcome does not depend on which is picked: T marks an ordinary
    // text, LT one with a picture.
    n["titles"] = {"T"};
    n["texts"] = {"X"};
    n["level_titles"] = {"LT"};
    n["level_texts"] = {"LX"};
    n["trigger_times"] = times;
}

TEST_F(Notifications, EachLaterOneShowsATowerThreeLevelsFurther) {
    Start([](Json& n) { Texts(n, {3600, 7200, 86400}); }, 1);
    // Taken before the call, so the lower bound below holds however long scheduling takes; the
    // upper one allows a minute.
    const auto before = std::chrono::system_clock::now();
    Data().SetupNotifications();
    EXPECT_EQ(Pictures(), (std::vector<int>{1, 2, 3}));
    const auto& scheduled = notifications->Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_GE(scheduled[2].fireTime, before + std::chrono::seconds(86400));
    EXPECT_LT(scheduled[2].fireTime, before + std::chrono::seconds(86460));
}

TEST_F(Notifications, PlayersPastTowerThirtyGetTextsOnly) {
    Start([](Json& n) { Texts(n, {60, 120, 180, 240}); }, 29);
    Data().SetupNotifications();
    // From tower 29 only the first still has a picture; the other three fall back to ordinary
    // texts.
    EXPECT_EQ(Pictures(), (std::vector<int>{5, 0, 0, 0}));
}

TEST_F(Notifications, WithoutPictureTextsTheOrdinaryTextsGoOutAlone) {
    Start(
        [](Json& n) {
            Texts(n, {60, 120});
            // The picture titles stay filled: one empty list is enough to drop the pictures.
            n["level_texts"] = Json::array();
        },
        1);
    Data().SetupNotifications();
    EXPECT_EQ(Pictures(), (std::vector<int>{0, 0}));
}

TEST_F(Notifications, SwitchedOffStillCancelsTheEarlierOnes) {
    Start(
        [](Json& n) {
            Texts(n, {60});
            n["enabled"] = false;
        },
        1);
    // Due in an hour, so it cannot fire during the test and only cancelling removes it.
    notifications->Schedule({"old", "one", "icon_0", std::nullopt,
                             std::chrono::system_clock::now() + std::chrono::hours(1),
                             "channel_id"});
    Data().SetupNotifications();
    EXPECT_TRUE(notifications->Scheduled().empty());
}

TEST_F(Notifications, PermissionIsAskedAtTheFirstStartOnlyWhenConfiguredForWaveZero) {
    for (const int wave : {0, 3}) {
        Install& install = NewInstall("wave" + std::to_string(wave));
        std::ofstream(install.CachedConfig()) << Document([wave](Json& json) {
            json["game_data"]["settings"]["show_notification_request_after_wave"] = wave;
        });
        Boot(install);
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(Data().data.requestedNotification, wave == 0) << wave;
        End();
    }
}

}  // namespace
}  // namespace datatest
