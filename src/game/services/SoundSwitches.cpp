/*
 * Connects the player's sound and music switches to a toggle and to the scene's own audio sources.
 * The toggle passes changes on through the sound manager, while the two muting components only
 * read the sound switch as they are enabled.
 */
#include "game/services/SoundSwitches.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Toggle.h"
#include "game/services/SoundManager.h"

namespace game {

void AudioSettingsToggle::Start() {
    toggle = object().GetComponent<engine::Toggle>();
    if (!toggle) return;
    const bool allowed = modifySound ? SoundManager::SoundsAllowed() : SoundManager::MusicAllowed();
    // Set without notifying, and before the callback is added, so that showing the saved state is
    // not taken for a change.
    toggle->SetIsOnWithoutNotify(!allowed);
    toggle->onValueChanged.push_back([sounds = modifySound](bool muted) {
        SoundManager* sound = SoundManager::Instance.get();
        if (!sound) return;
        if (sounds)
            sound->AllowSounds(!muted);
        else
            sound->AllowMusic(!muted);
    });
}

void CheckSound::OnEnable() {
    if (audioSource) audioSource->SetMute(!SoundManager::SoundsAllowed());
}

void SoundMuter::OnEnable() {
    const bool mute = !SoundManager::SoundsAllowed();
    for (engine::AudioSource* source : audioSources)
        if (source) source->SetMute(mute);
}

}  // namespace game
