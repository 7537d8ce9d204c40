/*
 * Plays the game's sounds through one audio source per group and switches between two music
 * tracks. A sound method first asks the player's switch, then picks its clip, at random where
 * there is a list. Interface and building sounds play without a limit; tower and zombie sounds
 * pass through a counter that drops a clip when its group is full and is lowered again by a timed
 * routine. Music follows the battle events by muting one track and unmuting the other, and the
 * switches live in the player's save.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/common/EventManager.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

namespace game {
namespace {

using Clip = SoundManager::Clip;

// Played at about a third of the volume of the other interface sounds, which use the default scale
// of 1.
constexpr float kSelectItemVolume = 0.35f;
constexpr float kGroanSeconds = 5;  // real time a groan holds its slot
constexpr float kEatSeconds = 2;    // real time an eat sound holds its slot
constexpr int kMaxEatSounds = 2;

// Each row ties a name to a member of the manager, either a single clip in the second place or a
// list in the third, with the other left null. A clip field added to the class needs a row here to
// be reachable through ClipFields.
constexpr SoundManager::ClipField kClipFields[] = {
    {"simpleInterfaceClicks", nullptr, &SoundManager::simpleInterfaceClicks},
    {"popupMenuOpen", &SoundManager::popupMenuOpen, nullptr},
    {"popupMenuClose", &SoundManager::popupMenuClose, nullptr},
    {"popupVictory", &SoundManager::popupVictory, nullptr},
    {"popupReward", &SoundManager::popupReward, nullptr},
    {"selectItem", &SoundManager::selectItem, nullptr},
    {"sideMenuOpen", &SoundManager::sideMenuOpen, nullptr},
    {"sideMenuClose", &SoundManager::sideMenuClose, nullptr},
    {"collectCoins", nullptr, &SoundManager::collectCoins},
    {"collectGems", &SoundManager::collectGems, nullptr},
    {"collectCoinsMap", &SoundManager::collectCoinsMap, nullptr},
    {"spendCoins", &SoundManager::spendCoins, nullptr},
    {"spendGems", &SoundManager::spendGems, nullptr},
    {"cannonHit", nullptr, &SoundManager::cannonHit},
    {"cannonShot", nullptr, &SoundManager::cannonShot},
    {"cannonTrail", nullptr, &SoundManager::cannonTrail},
    {"buildingComplete", nullptr, &SoundManager::buildingComplete},
    {"buildingDestroy", &SoundManager::buildingDestroy, nullptr},
    {"buildingPickup", &SoundManager::buildingPickup, nullptr},
    {"buildingPlace", &SoundManager::buildingPlace, nullptr},
    {"buildingUpgrade", &SoundManager::buildingUpgrade, nullptr},
    {"defeatSound", &SoundManager::defeatSound, nullptr},
    {"refillSound", &SoundManager::refillSound, nullptr},
    {"towerBuildStartSound", nullptr, &SoundManager::towerBuildStartSound},
    {"towerBuildFinishedSound", nullptr, &SoundManager::towerBuildFinishedSound},
    {"callZombies", &SoundManager::callZombies, nullptr},
    {"zombieDropGems", &SoundManager::zombieDropGems, nullptr},
    {"zombieEat", nullptr, &SoundManager::zombieEat},
    {"zombieExplosion", nullptr, &SoundManager::zombieExplosion},
    {"zombieGroan", nullptr, &SoundManager::zombieGroan},
};

void PlayOn(engine::AudioSource* source, Clip clip, float volumeScale = 1) {
    // An unassigned source or clip means silence, so the callers pass on what they have without
    // checking.
    if (source && clip) source->PlayOneShot(clip, volumeScale);
}

void SetMute(engine::AudioSource* source, bool mute) {
    if (source) source->SetMute(mute);
}

// The player's switches; none before the data manager exists, and then both count as on.
SaveData* PlayerSwitches() {
    DataManager* data = DataManager::Instance.get();
    return data ? &data->data : nullptr;
}

}  // namespace

// The span views a constant table that lasts the whole run, so callers may keep it.
std::span<const SoundManager::ClipField> SoundManager::ClipFields() {
    return kClipFields;
}

// --- life -------------------------------------------------------------------------------------

void SoundManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, true);
}

void SoundManager::OnEnable() {
    // Each registration here needs its match in OnDisable, with the same event and method.
    EventManager::RegisterEvent(EventManagerEnum::BATTLE_START, this,
                                &SoundManager::PlayMusicSpawn);
    EventManager::RegisterEvent(EventManagerEnum::BATTLE_END, this,
                                &SoundManager::PlayMusicNoSpawn);
    EventManager::RegisterEvent(EventManagerEnum::BASE_DESTROYED, this,
                                &SoundManager::OnBaseDestroyed);
}

void SoundManager::OnDisable() {
    // Mirrors OnEnable line for line. A pair left out would keep its handler registered while the
    // component is disabled.
    EventManager::UnregisterEvent(EventManagerEnum::BATTLE_START, this,
                                  &SoundManager::PlayMusicSpawn);
    EventManager::UnregisterEvent(EventManagerEnum::BATTLE_END, this,
                                  &SoundManager::PlayMusicNoSpawn);
    EventManager::UnregisterEvent(EventManagerEnum::BASE_DESTROYED, this,
                                  &SoundManager::OnBaseDestroyed);
}

void SoundManager::Start() {
    // Brings the tracks in line with the saved switch before any battle event arrives.
    CheckMusic();
}

void SoundManager::OnBaseDestroyed() {
    // The two obey different switches: the defeat sound needs sounds allowed, the change of track
    // needs music allowed.
    PlayDefeatSound();
    PlayMusicNoSpawn();
}

bool SoundManager::SoundsAllowed() {
    const SaveData* save = PlayerSwitches();
    return !save || save->allowSound;
}

bool SoundManager::MusicAllowed() {
    const SaveData* save = PlayerSwitches();
    return !save || save->allowMusic;
}

// --- the interface ----------------------------------------------------------------------------

void SoundManager::PlaySimpleClick() {
    // The switch is read at every call, here and in the methods below, so turning sounds off
    // silences the next one without further work.
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, GetRandomClip(simpleInterfaceClicks));
}

void SoundManager::PlaySideMenuOpenSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, sideMenuOpen);
}

void SoundManager::PlaySideMenuCloseSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, sideMenuClose);
}

void SoundManager::PlayPopupOpenSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, popupMenuOpen);
}

void SoundManager::PlayPopupCloseSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, popupMenuClose);
}

void SoundManager::PlayVictory() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, popupVictory);
}

void SoundManager::PlayReward() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, popupReward);
}

void SoundManager::PlaySelectItem() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, selectItem, kSelectItemVolume);
}

void SoundManager::PlayGemsSpendSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, spendGems);
}

void SoundManager::PlayCoinsSpendSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, spendCoins);
}

void SoundManager::PlayGemsCollectedSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, collectGems);
}

void SoundManager::PlayCoinsCollectedSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, GetRandomClip(collectCoins));
}

void SoundManager::PlayCoinsCollectedMapSound() {
    if (SoundsAllowed()) PlayOn(interfaceAudioSource, collectCoinsMap);
}

// --- buildings --------------------------------------------------------------------------------

void SoundManager::PlayBuildingPickupSound() {
    if (SoundsAllowed()) PlayOn(gameAudioSource, buildingPickup);
}

void SoundManager::PlayBuildingPlaceSound() {
    if (SoundsAllowed()) PlayOn(gameAudioSource, buildingPlace);
}

void SoundManager::PlayBuildingUpgradeSound() {
    if (SoundsAllowed()) PlayOn(gameAudioSource, buildingUpgrade);
}

void SoundManager::PlayRefillSound() {
    if (SoundsAllowed()) PlayOn(gameAudioSource, refillSound);
}

void SoundManager::PlayDefeatSound() {
    if (SoundsAllowed()) PlayOn(gameAudioSource, defeatSound);
}

void SoundManager::PlayBuildingCompleteSound() {
    if (SoundsAllowed()) PlayOn(gameAudioSource, GetRandomClip(buildingComplete));
}

void SoundManager::PlayBuildingDestroySound() {
    if (SoundsAllowed()) PlayOn(gameAudioSource, buildingDestroy);
}

void SoundManager::PlayGameSound(Clip clip) {
    PlayOn(gameAudioSource, clip);
}

// --- towers -----------------------------------------------------------------------------------

void SoundManager::PlayTowerBuildStartSound() {
    if (SoundsAllowed()) PlayTowerSound(GetRandomClip(towerBuildStartSound));
}

void SoundManager::PlayTowerBuildFinishedSound() {
    if (SoundsAllowed()) PlayTowerSound(GetRandomClip(towerBuildFinishedSound));
}

void SoundManager::PlayCannonShotSound() {
    if (SoundsAllowed()) PlayTowerSound(GetRandomClip(cannonShot));
}

void SoundManager::PlayCannonTrailSound() {
    if (SoundsAllowed()) PlayTowerSound(GetRandomClip(cannonTrail));
}

void SoundManager::PlayCannonHitSound() {
    if (SoundsAllowed()) PlayTowerSound(GetRandomClip(cannonHit));
}

// The limit for all tower sounds together. A clip over it is dropped, not queued, so shots never
// sound late.
void SoundManager::PlayTowerSound(Clip clip) {
    // The null check also covers an empty clip list, for which GetRandomClip gives null, and must
    // come before length() is read.
    if (!clip || _towerSounds >= _maxTowerSounds) return;
    ++_towerSounds;
    PlayOn(towerAudioSource, clip);
    // The slot is held for the clip's length in game time: at double speed a clip of 0.8 seconds
    // frees it after 0.4 real seconds, and at time scale zero it stays taken.
    StartRoutine(ReleaseAfterGameTime(&SoundManager::_towerSounds, clip->length()));
}

// --- zombies ----------------------------------------------------------------------------------

void SoundManager::CallZombies() {
    if (SoundsAllowed()) PlayZombieSound(callZombies);
}

void SoundManager::PlayZombieExplosion() {
    if (SoundsAllowed()) PlayZombieSound(GetRandomClip(zombieExplosion));
}

void SoundManager::PlayZombieGroan() {
    // The limit grows with the horde: with 10 zombies alive it is 3, so a fourth groan is refused
    // until one of the held slots runs out.
    if (!SoundsAllowed() || playingGroans >= GetGroanLimit()) return;
    PlayZombieSound(GetRandomClip(zombieGroan));
    // The slot is held even when the zombie cap dropped the groan.
    ++playingGroans;
    StartRoutine(ReleaseAfterRealTime(&SoundManager::playingGroans, kGroanSeconds));
}

void SoundManager::PlayZombieEat() {
    // A fixed limit, unlike the groans': a third eat sound is refused while two slots are held. As
    // with groans, the slot is taken even if the zombie cap drops the clip.
    if (!SoundsAllowed() || playingEat >= kMaxEatSounds) return;
    PlayZombieSound(GetRandomClip(zombieEat));
    ++playingEat;
    StartRoutine(ReleaseAfterRealTime(&SoundManager::playingEat, kEatSeconds));
}

void SoundManager::PlayZombieDropGem() {
    if (SoundsAllowed()) PlayZombieSound(zombieDropGems);
}

// The shared cap for zombie sounds, working as in PlayTowerSound. Groans and eat sounds have to
// pass their own limit first and then this one.
void SoundManager::PlayZombieSound(Clip clip) {
    if (!clip || _zombieSounds >= _maxZombieSounds) return;
    ++_zombieSounds;
    PlayOn(zombieAudioSource, clip);
    StartRoutine(ReleaseAfterGameTime(&SoundManager::_zombieSounds, clip->length()));
}

// Steps up with the number alive: 1 for up to 4 zombies, 2 from 5, 3 from 8, 4 from 14 and 6 from
// 27 on. Without an enemy manager it is 1.
int SoundManager::GetGroanLimit() const {
    const EnemyManager* enemies = EnemyManager::Instance.get();
    if (!enemies) return 1;
    const int alive = enemies->enemyCount;
    if (alive <= 4) return 1;
    if (alive <= 7) return 2;
    if (alive <= 13) return 3;
    if (alive <= 26) return 4;
    return 6;
}

// The member pointer lets one routine serve several counters. Each increment must start exactly
// one release: a missing one would use up a slot for good, and an extra one would let the group
// exceed its cap.
engine::Routine SoundManager::ReleaseAfterGameTime(int SoundManager::*counter, float seconds) {
    co_await engine::Seconds{seconds};
    --(this->*counter);
}

engine::Routine SoundManager::ReleaseAfterRealTime(int SoundManager::*counter, float seconds) {
    // Real time runs on while the game is stopped, so groan and eat slots free themselves during a
    // pause, unlike the slots of the shared caps.
    co_await engine::RealSeconds{seconds};
    --(this->*counter);
}

SoundManager::Clip SoundManager::GetRandomClip(const ClipList& clips) {
    // An empty list has no index to draw; the null returned here ends as silence in the play
    // methods.
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(clips.size())))];
}

// --- music and switches -----------------------------------------------------------------------

void SoundManager::PlayMusicNoSpawn() {
    // With music off neither track is touched, so a battle starting or ending cannot unmute what
    // MuteMusic silenced.
    if (!MusicAllowed()) return;
    // Only the mute flags change; neither track is started or stopped here.
    SetMute(musicNoSwarm, false);
    SetMute(musicSpawned, true);
}

// The counterpart of PlayMusicNoSpawn. Both set both flags, so the tracks are not heard together
// whichever one ran before.
void SoundManager::PlayMusicSpawn() {
    if (!MusicAllowed()) return;
    SetMute(musicNoSwarm, true);
    SetMute(musicSpawned, false);
}

// Does not ask the switch, since CheckMusic calls it exactly when music is off.
void SoundManager::MuteMusic() {
    SetMute(musicNoSwarm, true);
    SetMute(musicSpawned, true);
}

void SoundManager::CheckMusic() {
    if (!MusicAllowed()) {
        MuteMusic();
        return;
    }
    // Without a game manager the tracks keep the mute state they have.
    if (GameManager::Instance) PlayMusicNoSpawn();
}

void SoundManager::AllowSounds(bool allow) {
    // Only stores the choice. A sound already playing runs to its end, and the next one reads the
    // new value.
    if (SaveData* save = PlayerSwitches()) save->allowSound = allow;
}

void SoundManager::AllowMusic(bool allow) {
    // Stored before CheckMusic, which reads it back through MusicAllowed. Without a save there is
    // nowhere to store it, and music still counts as on.
    if (SaveData* save = PlayerSwitches()) save->allowMusic = allow;
    CheckMusic();
}

}  // namespace game
