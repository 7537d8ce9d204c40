#include "engine/audio/Channels.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Numbers.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The serial of the play that each channel holds now; 0 for none. Never freed, so that sources
// destroyed as the program exits still find it.
std::vector<std::uint64_t>& serials = *new std::vector<std::uint64_t>;
std::uint64_t lastSerial = 0;

int MixerVolume(float level) {
    const float clamped = std::clamp(std::isfinite(level) ? level : 0.f, 0.f, 1.f);
    return SaturatingCast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

bool Current(Voice voice) {
    return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < serials.size() &&
           serials[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

}  // namespace

void Channels::Open(int count) {
    Mix_AllocateChannels(count);
    serials.assign(static_cast<std::size_t>(count), 0);
}

void Channels::Close() {
    Mix_HaltChannel(-1);
    serials.clear();
}

Voice Channels::Start(const AudioClip& clip, bool loop, float level) {
    if (!clip.samples) return {};
    for (std::size_t channel = 0; channel < serials.size(); ++channel) {
        const int index = static_cast<int>(channel);
        if (Mix_Playing(index)) continue;
        // The level goes on before the sound starts, so no loud first samples slip through.
        Mix_Volume(index, MixerVolume(level));
        if (Mix_PlayChannel(index, clip.samples, loop ? -1 : 0) < 0) return {};
        serials[channel] = ++lastSerial;
        return {index, lastSerial};
    }
    return {};
}

void Channels::SetLevel(Voice voice, float level) {
    if (Current(voice)) Mix_Volume(voice.channel, MixerVolume(level));
}

bool Channels::Playing(Voice voice) {
    return Current(voice) && Mix_Playing(voice.channel);
}

void Channels::Halt(Voice voice) {
    if (!Current(voice)) return;
    Mix_HaltChannel(voice.channel);
    serials[static_cast<std::size_t>(voice.channel)] = 0;
}

}  // namespace engine
