/*
 * Turns volume, gain, mute and fade into one level per voice, and keeps the voices of the source's
 * clip and its one-shots. Starting a sound hands the clip to Channels and stores the voice that
 * comes back; later changes recompute the levels and push them to the stored voices. Update moves
 * the fade towards the mute flag and forgets ended one-shots, so a timed fade advances only while
 * updates run.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN and infinities become 0, because clamp would let a NaN through into the levels computed from
// it.
float Unit(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 0.f;
}

}  // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    sourceVolume = Unit(volume);
    ApplyLevels();
}

void AudioSource::SetGain(float gain) {
    mixGain = Unit(gain);
    ApplyLevels();
}

void AudioSource::SetMute(bool mute) {
    muted = mute;
    // Update carries out a timed fade; an instant switch, or a source that is not running, is
    // settled here.
    if (fadeSeconds <= 0 || !isActiveAndEnabled()) {
        fade = muted ? 0.f : 1.f;
        ApplyLevels();
    }
}

void AudioSource::Play() {
    Channels::Halt(main);
    main = {};
    if (!ownClip || !isActiveAndEnabled()) return;
    main = Channels::Start(*ownClip, loop, Level(1));
}

void AudioSource::Stop() {
    Channels::Halt(main);
    main = {};
    for (const Shot& shot : shots) Channels::Halt(shot.voice);
    shots.clear();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    DropEnded();
    const float scale = Unit(volumeScale);
    const Voice voice = Channels::Start(*clip, false, Level(scale));
    if (voice.channel >= 0) shots.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
    if (Channels::Playing(main)) return true;
    return std::any_of(shots.begin(), shots.end(),
                       [](const Shot& shot) { return Channels::Playing(shot.voice); });
}

void AudioSource::OnEnable() {
    // The fade jumps to the mute flag before Play reads it, so a fade cut short by disabling does
    // not resume.
    fade = muted ? 0.f : 1.f;
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    const float target = muted ? 0.f : 1.f;
    if (fade != target && fadeSeconds <= 0) {
        fade = target;
        ApplyLevels();
    } else if (fade != target) {
        // With fadeSeconds at 2 and a frame of 0.5 s the step is 0.25; min and max land exactly on
        // the target, which ends the fade.
        const float step = Time::unscaledDeltaTime() / fadeSeconds;
        fade = target > fade ? std::min(target, fade + step) : std::max(target, fade - step);
        ApplyLevels();
    }
    DropEnded();
}

float AudioSource::Level(float scale) const {
    return sourceVolume * mixGain * scale * fade;
}

void AudioSource::ApplyLevels() {
    Channels::SetLevel(main, Level(1));
    for (const Shot& shot : shots) Channels::SetLevel(shot.voice, Level(shot.scale));
}

void AudioSource::DropEnded() {
    std::erase_if(shots, [](const Shot& shot) { return !Channels::Playing(shot.voice); });
}

}  // namespace engine
