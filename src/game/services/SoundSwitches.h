#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class AudioSource;
class Toggle;
}  // namespace engine

namespace game {

/// A toggle that mutes the game's sounds (`modifySound`) or its music: on means muted. It shows
/// the saved switch when it starts, and every change of it goes to the sound manager.
class AudioSettingsToggle final : public engine::Component {
public:
    bool modifySound = true;

protected:
    void Start() override;

private:
    engine::Toggle* toggle = nullptr;
};

/// Mutes one audio source of a scene while the player's sounds are off, as its object is
/// enabled; a change of the switch while it is enabled counts from the next enabling.
class CheckSound final : public engine::Component {
public:
    engine::AudioSource* audioSource = nullptr;

protected:
    void OnEnable() override;
};

/// The same for a list of sources.
class SoundMuter final : public engine::Component {
public:
    std::vector<engine::AudioSource*> audioSources;

protected:
    void OnEnable() override;
};

}  // namespace game
