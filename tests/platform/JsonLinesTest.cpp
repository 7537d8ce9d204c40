#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/JsonLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::EventParameter;
using testsupport::TempDir;

// Parsing throws on a line that is cut short, so a half-written event fails the test. A missing
// file gives an empty list.
std::vector<nlohmann::json> LinesOf(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(JsonLines, RotatesBeforeALineWouldPassTheSize) {
    TempDir dir;
    constexpr std::size_t kSize = 400;
    platform::desktop::JsonLines lines(dir / "analytics.jsonl", kSize);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(lines.Append({{"event", "e" + std::to_string(i)}}));

    const auto current = LinesOf(dir / "analytics.jsonl");
    const auto rotated = LinesOf(dir / "analytics.jsonl.1");
    EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl"), kSize);
    EXPECT_LE(std::filesystem::file_size(dir / "analytics.jsonl.1"), kSize);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(rotated.empty());
    // The newest lines are kept, whole and in order, across the two files.
    EXPECT_EQ(current.back()["event"], "e19");
    // With n lines in the current file, it holds e(20-n) to e19, so the rotated one must end at
    // e(19-n): with 7 lines, e13 to e19 here and e12 there.
    EXPECT_EQ(rotated.back()["event"], "e" + std::to_string(19 - static_cast<int>(current.size())));
    EXPECT_TRUE(current.front().contains("time"));
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl.2"));
}

TEST(JsonLines, ALineLargerThanTheSizeStillGoesIn) {
    TempDir dir;
    platform::desktop::JsonLines lines(dir / "log.jsonl", 10);
    // A 50-character event can never fit in 10 bytes; it is written anyway rather than lost.
    EXPECT_TRUE(lines.Append({{"event", std::string(50, 'x')}}));
    EXPECT_EQ(LinesOf(dir / "log.jsonl").size(), 1u);
}

TEST(FileAnalytics, EventsCarryTheirNumberAndStopWhenCollectionIsOff) {
    TempDir dir;
    platform::Mailbox mailbox;
    platform::desktop::FileAnalytics desktop(mailbox, dir.Path());
    platform::Analytics& analytics = desktop;
    analytics.SetUserId("User: ABC");
    analytics.LogEvent("watch_ad", EventParameter{"boost", 1.0});
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("not_kept");
    const auto lines = LinesOf(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "watch_ad");
    EXPECT_EQ(lines[0]["user"], "User: ABC");
    EXPECT_EQ(lines[0]["parameters"]["boost"], 1.0);
}

TEST(FileAttribution, StoppingTrackingStopsTheFileUntilResumedAcrossRuns) {
    TempDir dir;
    {
        platform::desktop::FileAttribution desktop(dir.Path());
        platform::Attribution& attribution = desktop;
        attribution.SetCustomUserId("ABC");
        attribution.LogEvent("level", {{"start", 1}});
        attribution.LogAdRevenue("stand-in", "USD", 0, "Stand-in");
        attribution.StopTracking();
        EXPECT_FALSE(attribution.IsTracking());
        attribution.LogEvent("while_stopped");
    }
    // The level event and the ad revenue; the event logged while stopped left no line.
    ASSERT_EQ(LinesOf(dir / "attribution.jsonl").size(), 2u);

    // A second object on the same folder plays the next run. Nothing but the folder is shared, so
    // the stopped state must have been read from it.
    platform::desktop::FileAttribution desktop(dir.Path());
    platform::Attribution& nextRun = desktop;
    EXPECT_FALSE(nextRun.IsTracking());
    nextRun.LogEvent("still_stopped");
    EXPECT_EQ(LinesOf(dir / "attribution.jsonl").size(), 2u);
    nextRun.ResumeTracking();
    nextRun.LogEvent("resumed");
    const auto lines = LinesOf(dir / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["adRevenue"]["currency"], "USD");
    EXPECT_EQ(lines[2]["event"], "resumed");
}

}  // namespace
