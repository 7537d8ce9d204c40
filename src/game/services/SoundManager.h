#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// The game's one player of sound effects and the switch between the calm and the battle tune.
/// Every sound event has an operation of its own, so callers never touch sources or clips.
/// Effects follow the player's sound switch and music the music switch. Battle sounds are
/// capped, counted as playing for one clip length of game time each, so that a big wave cannot
/// pile up hundreds of shots and groans. Made once on the loading screen, it lives across scene
/// loads; a copy in a later scene removes itself.
class SoundManager final : public engine::Component {
public:
    using Clip = const engine::AudioClip*;
    using ClipList = std::vector<Clip>;  // variants: one drawn at random per play

    static inline engine::Handle<SoundManager> Instance;

    engine::AudioSource* interfaceAudioSource = nullptr;  // interface one-shots
    engine::AudioSource* gameAudioSource = nullptr;       // building one-shots
    engine::AudioSource* towerAudioSource = nullptr;      // capped tower sounds
    engine::AudioSource* zombieAudioSource = nullptr;     // capped zombie sounds
    // The two tracks loop from the start; only their mute flags change.
    engine::AudioSource* musicNoSwarm = nullptr;
    engine::AudioSource* musicSpawned = nullptr;

    ClipList simpleInterfaceClicks;
    Clip popupMenuOpen = nullptr;
    Clip popupMenuClose = nullptr;
    Clip popupVictory = nullptr;
    Clip popupReward = nullptr;
    Clip selectItem = nullptr;
    Clip sideMenuOpen = nullptr;
    Clip sideMenuClose = nullptr;
    ClipList collectCoins;
    Clip collectGems = nullptr;
    Clip collectCoinsMap = nullptr;
    Clip spendCoins = nullptr;
    Clip spendGems = nullptr;
    ClipList cannonHit;
    ClipList cannonShot;
    ClipList cannonTrail;
    ClipList buildingComplete;
    Clip buildingDestroy = nullptr;
    Clip buildingPickup = nullptr;
    Clip buildingPlace = nullptr;
    Clip buildingUpgrade = nullptr;
    Clip defeatSound = nullptr;
    Clip refillSound = nullptr;
    ClipList towerBuildStartSound;
    ClipList towerBuildFinishedSound;
    Clip callZombies = nullptr;
    Clip zombieDropGems = nullptr;
    ClipList zombieEat;
    ClipList zombieExplosion;
    ClipList zombieGroan;

    int playingGroans = 0;  // groans counted as playing, each for 5 s of real time
    int playingEat = 0;     // eat sounds counted as playing, each for 2 s of real time

    /// Every clip field, named as the sound files that fill it (`<name>_<n>.ogg`). Exactly one
    /// of the two members is set.
    struct ClipField {
        std::string_view name;
        Clip SoundManager::*clip;
        ClipList SoundManager::*variants;
    };
    static std::span<const ClipField> ClipFields();

    // The interface.
    void PlaySimpleClick();
    void PlaySideMenuOpenSound();
    void PlaySideMenuCloseSound();
    void PlayPopupOpenSound();
    void PlayPopupCloseSound();
    void PlayVictory();
    void PlayReward();
    void PlaySelectItem();
    void PlayGemsSpendSound();
    void PlayCoinsSpendSound();
    void PlayGemsCollectedSound();
    void PlayCoinsCollectedSound();
    void PlayCoinsCollectedMapSound();

    // Buildings.
    void PlayBuildingPickupSound();
    void PlayBuildingPlaceSound();
    void PlayBuildingUpgradeSound();
    void PlayRefillSound();
    void PlayDefeatSound();
    void PlayBuildingCompleteSound();
    void PlayBuildingDestroySound();
    /// Any clip on the building source, whatever the sound switch says.
    void PlayGameSound(Clip clip);

    // Towers, under the tower cap.
    void PlayTowerBuildStartSound();
    void PlayTowerBuildFinishedSound();
    void PlayCannonShotSound();
    void PlayCannonTrailSound();
    void PlayCannonHitSound();

    // Zombies, under the zombie cap.
    void CallZombies();
    void PlayZombieExplosion();
    void PlayZombieGroan();
    void PlayZombieEat();
    void PlayZombieDropGem();

    // Music and the player's switches.
    void PlayMusicNoSpawn();
    void PlayMusicSpawn();
    void MuteMusic();
    void CheckMusic();
    void AllowSounds(bool allow);
    void AllowMusic(bool allow);
    /// The player's switches; both are on before a save is read.
    static bool SoundsAllowed();
    static bool MusicAllowed();

    /// One clip drawn evenly from the list; none from an empty list.
    static Clip GetRandomClip(const ClipList& clips);
    /// How many groans may sound at once: more as the battle grows.
    int GetGroanLimit() const;
    int towerSounds() const { return _towerSounds; }
    int zombieSounds() const { return _zombieSounds; }

    int CreationOrder() const override { return -10; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void PlayTowerSound(Clip clip);
    void PlayZombieSound(Clip clip);
    void OnBaseDestroyed();

    // Each addition to a counter is undone by one of these.
    engine::Routine ReleaseAfterGameTime(int SoundManager::*counter, float seconds);
    engine::Routine ReleaseAfterRealTime(int SoundManager::*counter, float seconds);

    int _towerSounds = 0;
    int _zombieSounds = 0;
    int _maxTowerSounds = 13;
    int _maxZombieSounds = 13;
};

}  // namespace game
