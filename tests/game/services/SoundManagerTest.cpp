#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/WorldFixture.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Toggle.h"
#include "game/common/EventManager.h"
#include "game/data/DataManager.h"
#include "game/services/ButtonSoundPlayer.h"
#include "game/services/SoundManager.h"
#include "game/services/SoundSwitches.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <functional>
#include <set>

namespace gametest {
namespace {

using engine::AudioSource;
using game::SoundManager;

/// A sound manager on its own object with its six sources and every clip field holding one short
/// click; a data manager for the player's switches and a zombie manager for the count of zombies
/// alive. The scene "Game" holds a game manager.
class SoundManagerTest : public enginetest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Audio::Open();
        click = engine::Audio::LoadClip("simpleInterfaceClicks_1");
        shot = engine::Audio::LoadClip("cannonShot_1");
        ASSERT_TRUE(click && shot);
        world().RegisterScene("Game", [](engine::Scene& game) {
            // Its own start sets a level up; here only its presence counts.
            game.CreateObject("GameManager").AddComponent<game::GameManager>().SetEnabled(false);
        });
        {
            engine::World::BuildScope build;
            // Its own start-up needs the outside services; here only the save counts.
            data = &scene().CreateObject("DataManager").AddComponent<game::DataManager>();
            data->SetEnabled(false);
            enemies = &scene().CreateObject("EnemyManager").AddComponent<game::EnemyManager>();
            enemies->SetEnabled(false);
        }
        manager = &Make(scene());
    }
    SoundManager& Make(engine::Scene& where) {
        engine::World::BuildScope build;
        engine::Object& root = where.CreateObject("SoundManager");
        auto& made = root.AddComponent<SoundManager>();
        auto source = [&](const char* name) {
            return &where.CreateObject(name, &root).AddComponent<AudioSource>();
        };
        made.interfaceAudioSource = source("Interface");
        made.gameAudioSource = source("Game");
        made.towerAudioSource = source("Towers");
        made.zombieAudioSource = source("Zombies");
        made.musicNoSwarm = source("Calm");
        made.musicSpawned = source("Battle");
        made.musicSpawned->SetMute(true);
        for (const auto& field : SoundManager::ClipFields()) {
            if (field.clip) made.*field.clip = click;
            if (field.variants) made.*field.variants = {click};
        }
        return made;
    }

    std::vector<AudioSource*> Sources() const {
        return {manager->interfaceAudioSource, manager->gameAudioSource, manager->towerAudioSource,
                manager->zombieAudioSource};
    }
    void StopAll() {
        for (AudioSource* source : Sources()) source->Stop();
    }
    bool AnyPlaying() const {
        for (const AudioSource* source : Sources())
            if (source->isPlaying()) return true;
        return false;
    }
    /// Steps at 60 frames a second until the real seconds have passed.
    void RunReal(double seconds) {
        const double end = engine::Time::realtime() + seconds - 1e-9;
        while (engine::Time::realtime() < end) Step();
    }

    game::SaveData& save() { return data->data; }

    game::DataManager* data = nullptr;
    game::EnemyManager* enemies = nullptr;
    const engine::AudioClip* click = nullptr;
    const engine::AudioClip* shot = nullptr;
    SoundManager* manager = nullptr;
};

using Operation = void (SoundManager::*)();
using SourceOf = AudioSource* SoundManager::*;

struct Event {
    const char* name;
    Operation play;
    SourceOf source;
};

const Event kEvents[] = {
    {"PlaySimpleClick", &SoundManager::PlaySimpleClick, &SoundManager::interfaceAudioSource},
    {"PlaySideMenuOpenSound", &SoundManager::PlaySideMenuOpenSound,
     &SoundManager::interfaceAudioSource},
    {"PlaySideMenuCloseSound", &SoundManager::PlaySideMenuCloseSound,
     &SoundManager::interfaceAudioSource},
    {"PlayPopupOpenSound", &SoundManager::PlayPopupOpenSound, &SoundManager::interfaceAudioSource},
    {"PlayPopupCloseSound", &SoundManager::PlayPopupCloseSound,
     &SoundManager::interfaceAudioSource},
    {"PlayVictory", &SoundManager::PlayVictory, &SoundManager::interfaceAudioSource},
    {"PlayReward", &SoundManager::PlayReward, &SoundManager::interfaceAudioSource},
    {"PlaySelectItem", &SoundManager::PlaySelectItem, &SoundManager::interfaceAudioSource},
    {"PlayGemsSpendSound", &SoundManager::PlayGemsSpendSound, &SoundManager::interfaceAudioSource},
    {"PlayCoinsSpendSound", &SoundManager::PlayCoinsSpendSound,
     &SoundManager::interfaceAudioSource},
    {"PlayGemsCollectedSound", &SoundManager::PlayGemsCollectedSound,
     &SoundManager::interfaceAudioSource},
    {"PlayCoinsCollectedSound", &SoundManager::PlayCoinsCollectedSound,
     &SoundManager::interfaceAudioSource},
    {"PlayCoinsCollectedMapSound", &SoundManager::PlayCoinsCollectedMapSound,
     &SoundManager::interfaceAudioSource},
    {"PlayBuildingPickupSound", &SoundManager::PlayBuildingPickupSound,
     &SoundManager::gameAudioSource},
    {"PlayBuildingPlaceSound", &SoundManager::PlayBuildingPlaceSound,
     &SoundManager::gameAudioSource},
    {"PlayBuildingUpgradeSound", &SoundManager::PlayBuildingUpgradeSound,
     &SoundManager::gameAudioSource},
    {"PlayRefillSound", &SoundManager::PlayRefillSound, &SoundManager::gameAudioSource},
    {"PlayDefeatSound", &SoundManager::PlayDefeatSound, &SoundManager::gameAudioSource},
    {"PlayBuildingCompleteSound", &SoundManager::PlayBuildingCompleteSound,
     &SoundManager::gameAudioSource},
    {"PlayBuildingDestroySound", &SoundManager::PlayBuildingDestroySound,
     &SoundManager::gameAudioSource},
    {"PlayTowerBuildStartSound", &SoundManager::PlayTowerBuildStartSound,
     &SoundManager::towerAudioSource},
    {"PlayTowerBuildFinishedSound", &SoundManager::PlayTowerBuildFinishedSound,
     &SoundManager::towerAudioSource},
    {"PlayCannonShotSound", &SoundManager::PlayCannonShotSound, &SoundManager::towerAudioSource},
    {"PlayCannonTrailSound", &SoundManager::PlayCannonTrailSound, &SoundManager::towerAudioSource},
    {"PlayCannonHitSound", &SoundManager::PlayCannonHitSound, &SoundManager::towerAudioSource},
    {"CallZombies", &SoundManager::CallZombies, &SoundManager::zombieAudioSource},
    {"PlayZombieExplosion", &SoundManager::PlayZombieExplosion, &SoundManager::zombieAudioSource},
    {"PlayZombieGroan", &SoundManager::PlayZombieGroan, &SoundManager::zombieAudioSource},
    {"PlayZombieEat", &SoundManager::PlayZombieEat, &SoundManager::zombieAudioSource},
    {"PlayZombieDropGem", &SoundManager::PlayZombieDropGem, &SoundManager::zombieAudioSource},
};

TEST_F(SoundManagerTest, EachEventPlaysOnItsOwnSource) {
    for (const Event& event : kEvents) {
        SCOPED_TRACE(event.name);
        StopAll();
        std::invoke(event.play, *manager);
        for (AudioSource* source : Sources())
            EXPECT_EQ(source->isPlaying(), source == manager->*event.source);
    }
}

// With sounds off nothing plays, no counter moves and the music keeps its state; only the
// building source's free-form sound ignores the switch.
TEST_F(SoundManagerTest, SoundsOffSilencesEveryEventButLeavesTheMusic) {
    manager->AllowSounds(false);
    EXPECT_FALSE(save().allowSound);
    for (const Event& event : kEvents) std::invoke(event.play, *manager);
    EXPECT_FALSE(AnyPlaying());
    EXPECT_EQ(manager->towerSounds(), 0);
    EXPECT_EQ(manager->zombieSounds(), 0);
    EXPECT_EQ(manager->playingGroans, 0);
    EXPECT_EQ(manager->playingEat, 0);
    EXPECT_FALSE(manager->musicNoSwarm->mute());
    EXPECT_TRUE(manager->musicSpawned->mute());

    manager->PlayGameSound(click);
    EXPECT_TRUE(manager->gameAudioSource->isPlaying());
}

// Thirteen tower sounds count as playing for one clip length of game time; the fourteenth is
// dropped. At double speed the slots free in half the real time.
TEST_F(SoundManagerTest, TowerSoundsAreCappedForOneClipLengthOfGameTime) {
    manager->cannonShot = {shot};
    const float length = shot->length();
    for (int i = 0; i < 13; ++i) manager->PlayCannonShotSound();
    EXPECT_EQ(manager->towerSounds(), 13);
    Run(length * 0.5);
    manager->PlayCannonHitSound();
    EXPECT_EQ(manager->towerSounds(), 13);
    Run(length * 0.5 + 0.05);
    EXPECT_EQ(manager->towerSounds(), 0);

    engine::Time::SetTimeScale(2);
    for (int i = 0; i < 20; ++i) manager->PlayCannonShotSound();
    EXPECT_EQ(manager->towerSounds(), 13);
    RunReal(length * 0.5 + 0.05);
    EXPECT_EQ(manager->towerSounds(), 0);
}

TEST_F(SoundManagerTest, MissingClipsPlayAndCountNothing) {
    manager->cannonShot.clear();
    manager->callZombies = nullptr;
    manager->zombieEat.clear();
    manager->PlayCannonShotSound();
    manager->CallZombies();
    EXPECT_EQ(manager->towerSounds(), 0);
    EXPECT_EQ(manager->zombieSounds(), 0);
    EXPECT_FALSE(AnyPlaying());
    // The eat limit counts the attempt, as the groan limit does; only the zombie cap is spared.
    manager->PlayZombieEat();
    EXPECT_EQ(manager->playingEat, 1);
    EXPECT_EQ(manager->zombieSounds(), 0);
}

TEST_F(SoundManagerTest, GroanLimitGrowsWithTheZombiesAlive) {
    const std::pair<int, int> table[] = {
        {0, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {13, 3}, {14, 4}, {26, 4}, {27, 6}, {150, 6},
    };
    for (const auto& [alive, limit] : table) {
        enemies->enemyCount = alive;
        EXPECT_EQ(manager->GetGroanLimit(), limit) << alive;
    }
    // Outside a battle there is no zombie manager.
    world().Destroy(enemies->object());
    EXPECT_EQ(manager->GetGroanLimit(), 1);
}

TEST_F(SoundManagerTest, GroansHoldTheirSlotForFiveRealSeconds) {
    enemies->enemyCount = 4;
    manager->PlayZombieGroan();
    manager->PlayZombieGroan();
    EXPECT_EQ(manager->playingGroans, 1);
    EXPECT_EQ(manager->zombieSounds(), 1);

    enemies->enemyCount = 27;
    for (int i = 0; i < 10; ++i) manager->PlayZombieGroan();
    EXPECT_EQ(manager->playingGroans, 6);

    // Game time stands still, the groan slots still free on the real clock; the zombie slots,
    // which follow game time, stay taken.
    engine::Time::SetTimeScale(0);
    RunReal(4.9);
    EXPECT_EQ(manager->playingGroans, 6);
    RunReal(0.2);
    EXPECT_EQ(manager->playingGroans, 0);
    EXPECT_EQ(manager->zombieSounds(), 6);
}

TEST_F(SoundManagerTest, AGroanDroppedByTheZombieCapStillHoldsItsSlot) {
    enemies->enemyCount = 27;
    for (int i = 0; i < 13; ++i) manager->PlayZombieExplosion();
    EXPECT_EQ(manager->zombieSounds(), 13);
    manager->zombieAudioSource->Stop();

    manager->PlayZombieGroan();
    EXPECT_EQ(manager->playingGroans, 1);
    EXPECT_EQ(manager->zombieSounds(), 13);
    EXPECT_FALSE(manager->zombieAudioSource->isPlaying());
}

TEST_F(SoundManagerTest, AtMostTwoEatSoundsInTwoRealSeconds) {
    for (int i = 0; i < 5; ++i) manager->PlayZombieEat();
    EXPECT_EQ(manager->playingEat, 2);
    RunReal(1.9);
    EXPECT_EQ(manager->playingEat, 2);
    RunReal(0.2);
    EXPECT_EQ(manager->playingEat, 0);
}

TEST(SoundManagerRandomClip, DrawsEvenlyFromTheWholeList) {
    engine::Audio::Open();
    const auto variants = engine::Audio::LoadClipVariants("cannonHit");
    ASSERT_EQ(variants.size(), 3u);
    engine::Random::Seed(7);
    EXPECT_EQ(SoundManager::GetRandomClip({}), nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(SoundManager::GetRandomClip({variants[1]}), variants[1]);
    std::set<SoundManager::Clip> seen;
    for (int i = 0; i < 60; ++i) seen.insert(SoundManager::GetRandomClip(variants));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SoundManagerTest, BattleEventsSwitchTheTracks) {
    AudioSource& calm = *manager->musicNoSwarm;
    AudioSource& battle = *manager->musicSpawned;
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BATTLE_START);
    EXPECT_TRUE(calm.mute());
    EXPECT_FALSE(battle.mute());
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BATTLE_END);
    EXPECT_FALSE(calm.mute());
    EXPECT_TRUE(battle.mute());

    game::EventManager::ExecuteEvent(game::EventManagerEnum::BATTLE_START);
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BASE_DESTROYED);
    EXPECT_TRUE(manager->gameAudioSource->isPlaying());  // the defeat
    EXPECT_FALSE(calm.mute());
    EXPECT_TRUE(battle.mute());

    // A disabled manager hears nothing.
    manager->SetEnabled(false);
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BATTLE_START);
    EXPECT_FALSE(calm.mute());
}

// Music off mid-wave mutes both tracks, and battle events leave them muted. Turned on again, the
// calm track comes back in the battle's scene only.
TEST_F(SoundManagerTest, MusicSwitchMutesBothTracksAndComesBackCalm) {
    AudioSource& calm = *manager->musicNoSwarm;
    AudioSource& battle = *manager->musicSpawned;
    world().LoadSceneNow("Game");
    ASSERT_EQ(SoundManager::Instance.get(), manager);  // it outlives the load
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BATTLE_START);

    manager->AllowMusic(false);
    EXPECT_FALSE(save().allowMusic);
    EXPECT_TRUE(calm.mute() && battle.mute());
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BATTLE_START);
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BATTLE_END);
    EXPECT_TRUE(calm.mute() && battle.mute());

    manager->AllowMusic(true);
    EXPECT_FALSE(calm.mute());
    EXPECT_TRUE(battle.mute());

    world().LoadSceneNow("Empty");
    manager->AllowMusic(false);
    manager->AllowMusic(true);
    EXPECT_TRUE(calm.mute() && battle.mute());
}

TEST_F(SoundManagerTest, MusicOffAtStartMutesBothTracks) {
    save().allowMusic = false;
    Step();  // the manager's first frame
    EXPECT_TRUE(manager->musicNoSwarm->mute());
    EXPECT_TRUE(manager->musicSpawned->mute());
}

// The first manager stays across loads with its counts; a copy in a later scene takes itself
// and its sources away.
TEST_F(SoundManagerTest, TheFirstManagerWins) {
    manager->PlayCannonShotSound();
    world().LoadSceneNow("Game");
    SoundManager& copy = Make(scene());
    EXPECT_TRUE(copy.object().destroyed());
    EXPECT_TRUE(copy.interfaceAudioSource->object().destroyed());
    EXPECT_EQ(SoundManager::Instance.get(), manager);
    EXPECT_EQ(manager->towerSounds(), 1);

    Step();  // the copy is freed between frames; only the first hears the battle start
    game::EventManager::ExecuteEvent(game::EventManagerEnum::BATTLE_START);
    EXPECT_FALSE(manager->musicSpawned->mute());
}

// A button with the sound player clicks, or with `sideMenu` sounds a side menu opening; a toggle
// sounds at each change, either way; with sounds off neither does.
TEST_F(SoundManagerTest, PressesSoundThroughTheButtonSoundPlayer) {
    for (const bool sideMenu : {false, true}) {
        SCOPED_TRACE(sideMenu ? "side menu" : "click");
        // Only the sound asked for has a clip, so a playing source tells which one played.
        manager->simpleInterfaceClicks =
            sideMenu ? SoundManager::ClipList{} : SoundManager::ClipList{click};
        manager->sideMenuOpen = sideMenu ? click : nullptr;
        engine::Object& pressed = scene().CreateObject("Pressed");
        auto& button = pressed.AddComponent<engine::Button>();
        auto& toggle = pressed.AddComponent<engine::Toggle>();
        pressed.AddComponent<game::ButtonSoundPlayer>().sideMenu = sideMenu;
        Step();
        const auto sounds = [&](const std::function<void()>& press) {
            StopAll();
            press();
            return manager->interfaceAudioSource->isPlaying();
        };
        const auto pressButton = [&] {
            for (const auto& handler : button.onClick) handler();
        };
        EXPECT_TRUE(sounds(pressButton));
        EXPECT_TRUE(sounds([&] { toggle.SetIsOn(true); }));
        EXPECT_TRUE(sounds([&] { toggle.SetIsOn(false); }));
        manager->AllowSounds(false);
        EXPECT_FALSE(sounds(pressButton));
        manager->AllowSounds(true);
    }
}

// The settings toggle starts showing the saved switch (on is muted) without changing it, and
// every change of it goes to the manager: the music toggle mutes both tracks at once.
TEST_F(SoundManagerTest, TheAudioSettingsToggleShowsTheSwitchAndChangesIt) {
    save().allowSound = false;
    save().allowMusic = true;
    const auto makeToggle = [&](bool sounds) -> engine::Toggle& {
        engine::Object& object = scene().CreateObject(sounds ? "SoundsOff" : "MusicOff");
        auto& toggle = object.AddComponent<engine::Toggle>();
        object.AddComponent<game::AudioSettingsToggle>().modifySound = sounds;
        return toggle;
    };
    engine::Toggle& sounds = makeToggle(true);
    engine::Toggle& music = makeToggle(false);
    Step();
    EXPECT_TRUE(sounds.isOn());
    EXPECT_FALSE(music.isOn());
    EXPECT_FALSE(save().allowSound);

    sounds.SetIsOn(false);
    EXPECT_TRUE(save().allowSound);
    music.SetIsOn(true);
    EXPECT_FALSE(save().allowMusic);
    EXPECT_TRUE(manager->musicNoSwarm->mute());
    EXPECT_TRUE(manager->musicSpawned->mute());
}

// A scene's own sources are muted while sounds are off, as their muter is enabled; a change of
// the switch counts from the next enabling.
TEST_F(SoundManagerTest, SceneSourcesFollowTheSoundSwitchWhenEnabled) {
    engine::Object& holder = scene().CreateObject("Ambience");
    auto* first = &scene().CreateObject("Wind", &holder).AddComponent<AudioSource>();
    auto* second = &scene().CreateObject("Birds", &holder).AddComponent<AudioSource>();
    holder.SetActive(false);
    holder.AddComponent<game::SoundMuter>().audioSources = {first, nullptr, second};
    holder.AddComponent<game::CheckSound>().audioSource = first;

    save().allowSound = false;
    holder.SetActive(true);
    EXPECT_TRUE(first->mute());
    EXPECT_TRUE(second->mute());
    save().allowSound = true;
    Step();
    EXPECT_TRUE(second->mute());
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_FALSE(first->mute());
    EXPECT_FALSE(second->mute());
}

}  // namespace
}  // namespace gametest
