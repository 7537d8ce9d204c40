#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/WorldFixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace enginetest {
namespace {

using engine::AudioSource;

class AudioSourceTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Audio::Open();
        calm = engine::Audio::LoadMusic("calm");
        click = engine::Audio::LoadClip("simpleInterfaceClicks_1");
        ASSERT_TRUE(calm && click);
    }

    AudioSource& MakeSource(const std::string& name = "source") {
        engine::World::BuildScope build;
        return scene().CreateObject(name).AddComponent<AudioSource>();
    }

    const engine::AudioClip* calm = nullptr;
    const engine::AudioClip* click = nullptr;
};

TEST_F(AudioSourceTest, PlayLoopsItsClipUntilStopped) {
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_FALSE(source.isPlaying());  // no clip yet

    source.SetClip(calm);
    source.loop = true;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Play();  // starts over rather than adding a second copy
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

// The silent device plays in real time, so a one-shot ends by itself about its length later.
TEST_F(AudioSourceTest, OneShotsEndOnTheirOwn) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());

    const auto start = std::chrono::steady_clock::now();
    source.PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    while (source.isPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(source.isPlaying());
    EXPECT_GT(took.count(), click->length() * 0.5f);
}

TEST_F(AudioSourceTest, StopEndsEveryOneShotAndChannelsComeBack) {
    AudioSource& source = MakeSource();
    for (int i = 0; i < 100; ++i) source.PlayOneShot(calm);  // far more than there are channels
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    AudioSource& other = MakeSource("other");
    other.SetClip(calm);
    other.Play();
    EXPECT_TRUE(other.isPlaying());
}

// A muted track keeps playing so that it comes back in step; the fade runs in real time, also
// while the game is frozen.
TEST_F(AudioSourceTest, MuteFadesInRealTimeWithoutStopping) {
    AudioSource& source = MakeSource();
    source.SetClip(calm);
    source.loop = true;
    source.fadeSeconds = 1;
    source.Play();
    Step();
    engine::Time::SetTimeScale(0);

    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.level(), 1);
    Step(30);
    EXPECT_NEAR(source.level(), 0.5f, 0.02f);
    Step(31);
    EXPECT_FLOAT_EQ(source.level(), 0);
    EXPECT_TRUE(source.isPlaying());

    source.SetMute(false);
    Step(61);
    EXPECT_FLOAT_EQ(source.level(), 1);

    source.fadeSeconds = 0;
    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.level(), 0);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItsSounds) {
    AudioSource* source;
    {
        engine::World::BuildScope build;
        source = &scene().CreateObject("music").AddComponent<AudioSource>();
        source->SetClip(calm);
        source->loop = true;
        source->playOnEnable = true;
        source->SetMute(true);
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->level(), 0);

    source->object().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(click);
    EXPECT_FALSE(source->isPlaying());

    source->object().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

// Music is read from its file as it plays: both tracks of the battle sound at once from their
// first frame, the same track may play on several sources, and a device closed and opened again
// plays it as before.
TEST_F(AudioSourceTest, MusicPlaysAtOnceOnSeveralSourcesAndAfterTheDeviceReopens) {
    engine::Audio::Close();
    EXPECT_EQ(engine::Audio::LoadMusic("calm"), nullptr);  // no device
    engine::Audio::Open();
    const engine::AudioClip* battle = engine::Audio::LoadMusic("battle");
    ASSERT_EQ(engine::Audio::LoadMusic("calm"), calm);
    ASSERT_NE(battle, nullptr);
    EXPECT_GT(battle->length(), 45.f);
    EXPECT_GT(calm->length(), 45.f);
    std::vector<AudioSource*> tracks;
    for (const engine::AudioClip* clip : {calm, battle, calm}) {
        AudioSource& track = MakeSource(clip->name());
        track.SetClip(clip);
        track.loop = true;
        track.Play();
        tracks.push_back(&track);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Step();
    for (AudioSource* track : tracks) {
        EXPECT_TRUE(track->isPlaying()) << track->object().name();
        track->Stop();
        EXPECT_FALSE(track->isPlaying());
    }
}

// A program that ends with the device still open (a test program, an early exit) ends cleanly:
// the device's thread has stopped mixing before the music streams are freed.
TEST_F(AudioSourceTest, LeavingWithTheDeviceOpenEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::World::Reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace enginetest
