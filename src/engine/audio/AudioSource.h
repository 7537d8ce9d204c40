#pragma once

#include "engine/audio/Channels.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class AudioClip;

/// A place in the scene that sounds come from: its own clip, played with `Play` (looping when
/// asked), and any number of one-shots on top. Volume, gain and mute act at once on everything it
/// is playing, muting only silences (a muted track goes on, so unmuting picks it up in step), and
/// switching its object off stops it.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const AudioClip* clip() const { return ownClip; }
    /// Takes effect at the next `Play`.
    void SetClip(const AudioClip* clip) { ownClip = clip; }

    /// The source's volume, 0 to 1; what the game changes.
    float volume() const { return sourceVolume; }
    void SetVolume(float volume);
    /// The source's place in the mix, 0 to 1, set once by the scene: sources that pile up many
    /// sounds at once sit lower so that the sum stays clear of clipping.
    float gain() const { return mixGain; }
    void SetGain(float gain);
    bool mute() const { return muted; }
    void SetMute(bool mute);
    /// How audible the source is now, 0 to 1: it follows the mute flag over `fadeSeconds`.
    float level() const { return fade; }

    /// Read by `Play`: the clip starts over when it ends.
    bool loop = false;
    /// Plays the clip each time the source is switched on.
    bool playOnEnable = false;
    /// Seconds of real time that a mute or unmute takes to fade; 0 switches at once. Two tracks
    /// that swap mute flags cross-fade this way.
    float fadeSeconds = 0;

    /// Starts the source's clip from its beginning, replacing the one it was playing.
    void Play();
    /// Stops its clip and every one-shot it is playing.
    void Stop();
    /// Plays a clip once on top of whatever else plays, at the source's volume times the scale.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    /// Its clip or a one-shot is still sounding (muted ones count).
    bool isPlaying() const;

private:
    struct Shot {
        Voice voice;
        float scale = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float Level(float scale) const;
    void ApplyLevels();
    void DropEnded();

    const AudioClip* ownClip = nullptr;
    float sourceVolume = 1;
    float mixGain = 1;
    bool muted = false;
    float fade = 1;
    Voice main;
    std::vector<Shot> shots;
};

}  // namespace engine
