#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/WorldFixture.h"

#include <chrono>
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
        // Music decodes in the background; these tests play it as a long clip of its own.
        const auto start = std::chrono::steady_clock::now();
        while (!engine::Audio::Ready(*calm) &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(engine::Audio::Ready(*calm));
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

// Music decodes in the background, so that the start does not wait for it: its length is known
// at once, a source that plays it meanwhile counts as playing, and tracks asked for together are
// ready together, so that the sources that played them start them in the same frame.
TEST_F(AudioSourceTest, MusicPlayedWhileItDecodesStartsOnceTheTracksAreIn) {
    engine::Audio::Close();  // the device closing while a track decodes waits for it
    engine::Audio::Open();
    ASSERT_EQ(engine::Audio::LoadMusic("calm"), calm);
    engine::Audio::Close();
    engine::Audio::Open();

    const engine::AudioClip* battle = engine::Audio::LoadMusic("battle");
    ASSERT_EQ(engine::Audio::LoadMusic("calm"), calm);
    ASSERT_NE(battle, nullptr);
    EXPECT_GT(battle->length(), 45.f);
    EXPECT_GT(calm->length(), 45.f);
    std::vector<AudioSource*> tracks;
    for (const engine::AudioClip* clip : {calm, battle}) {
        AudioSource& track = MakeSource(clip->name());
        track.SetClip(clip);
        track.loop = true;
        track.Play();
        EXPECT_TRUE(track.isPlaying());
        tracks.push_back(&track);
    }
    const auto start = std::chrono::steady_clock::now();
    while (!engine::Audio::Ready(*battle) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(engine::Audio::Ready(*battle));
    EXPECT_TRUE(engine::Audio::Ready(*calm));
    Step();
    for (AudioSource* track : tracks) {
        EXPECT_TRUE(track->isPlaying());
        track->Stop();
        EXPECT_FALSE(track->isPlaying());
    }
}

}  // namespace
}  // namespace enginetest
