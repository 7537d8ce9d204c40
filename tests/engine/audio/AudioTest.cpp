#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Audio;

/// An open device and a log that keeps the warnings of the test.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::Open();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        engine::Assets::SetRoot("assets");
        Audio::Open();
    }

    std::vector<std::string> warnings;
};

TEST_F(AudioTest, ClipsAndMusicLoadOnceWithTheirLengths) {
    ASSERT_TRUE(Audio::IsOpen());
    const engine::AudioClip* shot = Audio::LoadClip("cannonShot_1");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->name(), "cannonShot_1");
    EXPECT_GT(shot->length(), 0.05f);
    EXPECT_LT(shot->length(), 3.f);
    EXPECT_EQ(Audio::LoadClip("cannonShot_1"), shot);

    const engine::AudioClip* calm = Audio::LoadMusic("calm");
    ASSERT_NE(calm, nullptr);
    EXPECT_GT(calm->length(), 45.f);
    EXPECT_TRUE(warnings.empty());
}

// A missing file, an empty one and one that is not a sound at all: one warning naming the file,
// null, and no second warning when the game asks again.
TEST_F(AudioTest, MissingOrBrokenFilesWarnOnceByName) {
    testsupport::TempDir root;
    std::filesystem::create_directories(root / "sounds");
    std::ofstream(root / "sounds/empty.ogg").close();
    std::ofstream(root / "sounds/garbage.ogg") << "OggS but not really a sound at all";
    engine::Assets::SetRoot(root.Path());

    for (const std::string name : {"absent", "empty", "garbage"}) {
        SCOPED_TRACE(name);
        warnings.clear();
        EXPECT_EQ(Audio::LoadClip(name), nullptr);
        EXPECT_EQ(Audio::LoadClip(name), nullptr);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(name + ".ogg"), std::string::npos) << warnings[0];
    }
}

TEST_F(AudioTest, VariantsRunUpToTheFirstMissingNumber) {
    const auto hits = Audio::LoadClipVariants("cannonHit");
    ASSERT_EQ(hits.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[i]->name(), "cannonHit_" + std::to_string(i + 1));
    EXPECT_EQ(Audio::LoadClipVariants("buildingPlace").size(), 1u);
    EXPECT_TRUE(warnings.empty());

    EXPECT_TRUE(Audio::LoadClipVariants("noSuchSound").empty());
    EXPECT_EQ(warnings.size(), 1u);
}

// Closing frees the samples but not the clips that sources still point at; reopening brings
// the same clip back.
TEST_F(AudioTest, ClipsOutliveAClosedDevice) {
    const engine::AudioClip* click = Audio::LoadClip("simpleInterfaceClicks_1");
    ASSERT_NE(click, nullptr);
    const float length = click->length();
    Audio::Close();
    EXPECT_FALSE(Audio::IsOpen());
    EXPECT_EQ(Audio::LoadClip("simpleInterfaceClicks_1"), nullptr);
    EXPECT_EQ(Audio::LoadClip("noSuchSound"), nullptr);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(click->length(), length);

    Audio::Open();
    EXPECT_EQ(Audio::LoadClip("simpleInterfaceClicks_1"), click);
}

}  // namespace
