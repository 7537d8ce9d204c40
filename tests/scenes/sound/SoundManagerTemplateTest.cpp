/*
 * Builds the sound manager from its template and checks it against the sound files on disk and the
 * expected volumes and music. The fixture opens the audio and starts collecting warnings before it
 * builds the manager, so a complaint made during the build reaches the tests.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/scene/WorldFixture.h"
#include "game/services/SoundManager.h"
#include "scenes/sound/SoundManagerTemplate.h"

#include <filesystem>
#include <set>
#include <string>

namespace scenestest {
namespace {

using game::SoundManager;

class SoundManagerTemplateTest : public enginetest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Audio::Open();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        manager = scenes::BuildSoundManager(scene()).GetComponent<SoundManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        engine::Log::SetSink({});
        WorldTest::TearDown();
    }

    std::vector<std::string> warnings;
    SoundManager* manager = nullptr;
};

// Every clip field is filled, and every sound file on disk fills some field: a renamed file or
// a field added without its files shows up here.
TEST_F(SoundManagerTemplateTest, EveryClipFieldFindsItsFilesAndEveryFileItsField) {
    // A set, so a clip shared by two fields counts once, as its file does.
    std::set<std::string> loaded;
    for (const auto& field : SoundManager::ClipFields()) {
        SCOPED_TRACE(std::string(field.name));
        // A field points either to a single clip member or to a list of variants, and the one in
        // use is read through the manager.
        if (field.clip) {
            const SoundManager::Clip clip = manager->*field.clip;
            ASSERT_NE(clip, nullptr);
            loaded.insert(clip->name());
        } else {
            const SoundManager::ClipList& variants = manager->*field.variants;
            EXPECT_FALSE(variants.empty());
            for (const SoundManager::Clip clip : variants) loaded.insert(clip->name());
        }
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::Path("sounds")))
        if (entry.path().extension() == ".ogg") files.insert(entry.path().stem().string());
    // Equality checks both directions at once: a clip without a file and a file without a field
    // each make the sets differ.
    EXPECT_EQ(loaded, files);
    // The message is evaluated only when the check fails, so the first warning is never asked of
    // an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SoundManagerTemplateTest, BattleSourcesSitLowerAndBothTunesLoop) {
    EXPECT_FLOAT_EQ(manager->interfaceAudioSource->gain(), 1);
    EXPECT_FLOAT_EQ(manager->gameAudioSource->gain(), 1);
    EXPECT_LT(manager->towerAudioSource->gain(), 0.7f);
    EXPECT_LT(manager->zombieAudioSource->gain(), 0.7f);

    engine::AudioSource& calm = *manager->musicNoSwarm;
    engine::AudioSource& battle = *manager->musicSpawned;
    ASSERT_TRUE(calm.clip() && battle.clip());
    EXPECT_EQ(calm.clip()->name(), "calm");
    EXPECT_EQ(battle.clip()->name(), "battle");
    // Both tunes play from the start, the battle one at level 0, so the switch only has to move
    // the levels.
    EXPECT_TRUE(calm.isPlaying() && battle.isPlaying());
    EXPECT_FLOAT_EQ(calm.level(), 1);
    EXPECT_FLOAT_EQ(battle.level(), 0);

    // The switch cross-fades, and both go on playing.
    manager->PlayMusicSpawn();
    // After 30 frames the fade is under way and both tunes are heard; 60 more take it to its end.
    Step(30);
    EXPECT_GT(calm.level(), 0);
    EXPECT_GT(battle.level(), 0);
    Step(60);
    EXPECT_FLOAT_EQ(calm.level(), 0);
    EXPECT_FLOAT_EQ(battle.level(), 1);
    EXPECT_TRUE(calm.isPlaying() && battle.isPlaying());
}

}  // namespace
}  // namespace scenestest
