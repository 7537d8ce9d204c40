#include "DataFixture.h"

#include "support/LoopbackServer.h"

namespace datatest {
namespace {

using testsupport::LoopbackServer;

class Reports : public DataTest {
protected:
    Reports()
        : server([](const LoopbackServer::Request&) { return LoopbackServer::Response::Ok(""); }) {}

    void Start(const std::string& referrer = "") {
        Boot(NewInstall("a", server.Url("/"), referrer));
        ASSERT_TRUE(Loaded());
    }
    /// The address of the last stats report, once it arrived.
    std::string LastReport() {
        std::string found;
        StepUntil([&] {
            for (const auto& request : server.Requests())
                if (request.target.starts_with("/stats.php")) found = request.target;
            return !found.empty();
        });
        return found;
    }
    std::string Prefix() { return "/stats.php?app=and.q5&user_id=" + *Data().data.user_id; }

    LoopbackServer server;
};

TEST_F(Reports, FirstReportOfAFreshInstallComesAfterAMinute) {
    Start();
    // A minute from the start, however many frames the configuration took to read.
    Step(59 * 60 - static_cast<int>(engine::Time::frameCount()));  // not yet
    for (const auto& request : server.Requests())
        EXPECT_FALSE(request.target.starts_with("/stats.php")) << request.target;
    Step(61);
    // Play time and the report tick on the same second; either may come first.
    const std::string report = LastReport();
    const std::string rest = "&level=0&rated=False&max_ammo=0&type=invoke";
    EXPECT_TRUE(report == Prefix() + "&ver=1.2.3&duration=59" + rest ||
                report == Prefix() + "&ver=1.2.3&duration=60" + rest)
        << report;
}

TEST_F(Reports, ReportCarriesPlayTimeWaveAndAmmunitionOfTheLoadedGame) {
    Start("gclid=a&b");
    ASSERT_TRUE(StepUntil([] { return FakeGameScene::setups == 1; }));
    FakeGameScene::wave = 7;
    FakeGameScene::bullets = 12.5f;  // halves go to the even neighbour
    Data().data.timeTotal = 59.9f;
    Data().data.rateClicked = true;
    Data().SendStats("&type=completed&done=1");
    EXPECT_EQ(LastReport(), Prefix() +
                                "&ver=1.2.3&duration=59&level=7&rated=True&max_ammo=12"
                                "&source=gclid%3Da%26b&type=completed&done=1");
    EXPECT_EQ(Data().levelsFinished, 7);
    EXPECT_EQ(Data().maxBullets, 12);
}

}  // namespace
}  // namespace datatest
