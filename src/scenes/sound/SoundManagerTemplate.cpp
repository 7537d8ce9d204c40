/*
 * Creates one object that carries the sound manager and hangs six audio sources under it, each on
 * a child of its own. The sources are stored in the manager's fields first, then its clips are
 * loaded by walking the manager's own table of fields. The two music tracks differ only in tune
 * and mute, so a switch between them needs no loading.
 */
#include "scenes/sound/SoundManagerTemplate.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/services/SoundManager.h"

#include <string>

namespace scenes {
namespace {

// Shots, hits and zombies come by the dozen in a wave, so their sources sit lower in the mix;
// twenty of them landing together must stay clear of clipping.
constexpr float kBattleGain = 0.6f;
constexpr float kMusicVolume = 0.7f;
constexpr float kMusicCrossFade = 1.0f;  // seconds between the calm and the battle tune

engine::AudioSource& AddSource(engine::Scene& scene, engine::Object& root, const char* name,
                               float gain) {
    auto& source = scene.CreateObject(name, &root).AddComponent<engine::AudioSource>();
    source.SetGain(gain);
    return source;
}

// A source for music: its gain stays at 1 and the loudness is set as volume, so the two settings
// remain independent. The muted track is set to play on enable like the other one.
engine::AudioSource& AddTrack(engine::Scene& scene, engine::Object& root, const char* name,
                              const char* track, bool muted) {
    auto& source = AddSource(scene, root, name, 1);
    source.SetVolume(kMusicVolume);
    source.SetClip(engine::Audio::LoadMusic(track));
    source.loop = true;
    source.playOnEnable = true;
    source.fadeSeconds = kMusicCrossFade;
    source.SetMute(muted);
    return source;
}

// Fills the manager through pointers to members, so a new sound needs an entry in `ClipFields` and
// no change here. A field named "Shot", for example, loads "Shot_1" into its single clip, while
// its variants are looked up by the bare "Shot". A null member pointer means that the entry has no
// field of that kind.
void LoadClips(game::SoundManager& manager) {
    for (const auto& field : game::SoundManager::ClipFields()) {
        const std::string name(field.name);
        if (field.clip) manager.*field.clip = engine::Audio::LoadClip(name + "_1");
        if (field.variants) manager.*field.variants = engine::Audio::LoadClipVariants(name);
    }
}

}  // namespace

engine::Object& BuildSoundManager(engine::Scene& scene, engine::Object* parent) {
    // Named so that it lives until the function returns and the whole build happens inside it.
    engine::World::BuildScope build;
    engine::Object& root = scene.CreateObject("SoundManager", parent);
    auto& manager = root.AddComponent<game::SoundManager>();
    manager.interfaceAudioSource = &AddSource(scene, root, "Interface", 1);
    manager.gameAudioSource = &AddSource(scene, root, "Buildings", 1);
    manager.towerAudioSource = &AddSource(scene, root, "Towers", kBattleGain);
    manager.zombieAudioSource = &AddSource(scene, root, "Zombies", kBattleGain);
    manager.musicNoSwarm = &AddTrack(scene, root, "MusicNoSwarm", "calm", false);
    manager.musicSpawned = &AddTrack(scene, root, "MusicSpawned", "battle", true);
    LoadClips(manager);
    return root;
}

}  // namespace scenes
