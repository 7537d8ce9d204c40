/*
 * Checks that the desktop scheduler shows notifications only while the game is in the background,
 * keeps its schedule in a JSON file, and answers permission requests through the mailbox. Time is
 * a field the tests move by hand, and shown titles go into a list instead of onto the screen.
 */
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/DesktopNotifications.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::Notification;
using platform::desktop::DesktopNotifications;
using Clock = std::chrono::system_clock;

struct Schedule : ::testing::Test {
    // Each call gives a new scheduler on the same file and clock, so calling it again stands for a
    // restart of the game.
    std::unique_ptr<DesktopNotifications> Make() {
        return std::make_unique<DesktopNotifications>(
            mailbox, files, dir / "notifications.json",
            [this](const Notification& n) {
                shown.push_back(n.title);
                return true;
            },
            [this] { return now; });
    }

    Notification At(std::chrono::seconds delay, std::string title) {
        Notification notification;
        notification.title = std::move(title);
        notification.text = "Come back";
        notification.smallIcon = "icon_0";
        notification.bigPicture =
            platform::BigPicture{"/data/notif_tower_2.png", "Come back", true};
        notification.fireTime = now + delay;
        notification.channelId = "channel_id";
        return notification;
    }

    // Declared first because the files object below takes its path, and members are initialised in
    // this order.
    testsupport::TempDir dir;
    platform::Mailbox mailbox;
    std::shared_ptr<platform::desktop::DesktopFiles> files =
        std::make_shared<platform::desktop::DesktopFiles>(dir.Path(), dir.Path());
    Clock::time_point now = Clock::time_point(std::chrono::seconds(1'800'000'000));
    std::vector<std::string> shown;
};

TEST_F(Schedule, OnlyWhatFallsDueInTheBackgroundIsShownAndOnce) {
    auto notifications = Make();
    notifications->RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 3});
    notifications->Schedule(At(1h, "hour"));
    notifications->Schedule(At(2h, "two hours"));

    now += 3h;
    // Both are overdue by now, but a poll in the foreground must neither show nor drop them: they
    // are still expected later.
    notifications->Poll();
    EXPECT_TRUE(shown.empty()) << "the player is still in the game";

    notifications->SetAppInBackground(true);
    now -= 90min;  // only the first is due
    notifications->Poll();
    notifications->Poll();
    EXPECT_EQ(shown, std::vector<std::string>{"hour"});
    // The clock goes from 1.5 to 2.5 hours after the start, past the second notification's time.
    now += 1h;
    notifications->Poll();
    EXPECT_EQ(shown, (std::vector<std::string>{"hour", "two hours"}));
    EXPECT_TRUE(notifications->Scheduled().empty());
}

TEST_F(Schedule, TheScheduleLivesInTheDataFolderUntilCancelled) {
    Make()->Schedule(At(1h, "hour"));
    {
        auto again = Make();
        ASSERT_EQ(again->Scheduled().size(), 1u);
        const Notification& kept = again->Scheduled()[0];
        EXPECT_EQ(kept.title, "hour");
        EXPECT_EQ(kept.fireTime, now + 1h);
        ASSERT_TRUE(kept.bigPicture);
        EXPECT_EQ(kept.bigPicture->picturePath, "/data/notif_tower_2.png");
        EXPECT_TRUE(kept.bigPicture->showWhenCollapsed);
        // Must empty the file as well as the list, or the next scheduler would load the entry
        // again.
        again->CancelAll();
    }
    EXPECT_TRUE(Make()->Scheduled().empty());
}

TEST_F(Schedule, ADamagedScheduleIsDropped) {
    // Valid JSON whose entries are unusable: an object without a time, a number and a string. The
    // next text is not JSON at all.
    ASSERT_TRUE(files->Write(dir / "notifications.json", R"([{"title":"no time"}, 5, "x"])"));
    EXPECT_TRUE(Make()->Scheduled().empty());
    ASSERT_TRUE(files->Write(dir / "notifications.json", "{ broken"));
    EXPECT_TRUE(Make()->Scheduled().empty());
}

TEST_F(Schedule, PermissionIsGrantedInALaterFrame) {
    auto notifications = Make();
    std::optional<bool> granted;
    auto call = notifications->RequestPermission([&](bool answer) { granted = answer; });
    EXPECT_TRUE(call.Pending());
    mailbox.Deliver();
    EXPECT_EQ(granted, true);
    EXPECT_FALSE(call.Pending());
}

}  // namespace
