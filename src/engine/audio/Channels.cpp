/*
 * Gives out voices over one range of numbers, the mixer channels first and the music streams after
 * them. Start stamps the slot it takes with a new serial and returns slot and serial together; the
 * other voice calls compare the two and do nothing once the slot has been halted or reused. Open
 * sizes the table of serials before sounds can start, and Close empties it, which turns voices
 * still held by sources stale.
 */
#include "engine/audio/Channels.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicStreams.h"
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
// Keeps counting across Close and Open, so a voice from an earlier opening cannot match a later
// play.
std::uint64_t lastSerial = 0;
int mixerChannels = 0;  // the voices below are the mixer's, those from here on music's
MusicStreams* streams = nullptr;

// A level of 0.5 gives 64 of the mixer's 128 steps; a level that is not finite gives silence.
int MixerVolume(float level) {
    const float clamped = std::clamp(std::isfinite(level) ? level : 0.f, 0.f, 1.f);
    return SaturatingCast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

// A default voice fails on its channel of -1 before the cast could make a huge index of it.
bool Current(Voice voice) {
    return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < serials.size() &&
           serials[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

bool Streamed(Voice voice) {
    return voice.channel >= mixerChannels;
}

}  // namespace

void Channels::Open(int count, MusicStreams& music) {
    Mix_AllocateChannels(count);
    mixerChannels = count;
    streams = &music;
    serials.assign(static_cast<std::size_t>(count) + MusicStreams::kVoices, 0);
}

void Channels::Close() {
    Mix_HaltChannel(-1);
    if (streams) streams->HaltAll();
    streams = nullptr;
    // With no serials left, Current rejects every voice, so the null streams pointer is not
    // reached through an old one.
    serials.clear();
}

Voice Channels::Start(const AudioClip& clip, bool loop, float level) {
    if (streams && !clip.streamed.empty()) {
        const int voice = streams->Start(clip.streamed, loop, MixerVolume(level));
        if (voice < 0) return {};
        // With 48 mixer channels, stream 2 becomes channel 50; the other calls subtract 48 again.
        const int channel = mixerChannels + voice;
        serials[static_cast<std::size_t>(channel)] = ++lastSerial;
        return {channel, lastSerial};
    }
    if (!clip.samples) return {};
    for (std::size_t channel = 0; channel < static_cast<std::size_t>(mixerChannels); ++channel) {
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
    if (!Current(voice)) return;
    if (Streamed(voice))
        streams->SetVolume(voice.channel - mixerChannels, MixerVolume(level));
    else
        Mix_Volume(voice.channel, MixerVolume(level));
}

bool Channels::Playing(Voice voice) {
    // A sound that ends by itself leaves its serial in place, so the mixer or the stream is asked
    // as well.
    if (!Current(voice)) return false;
    return Streamed(voice) ? streams->Playing(voice.channel - mixerChannels)
                           : Mix_Playing(voice.channel) != 0;
}

void Channels::Halt(Voice voice) {
    if (!Current(voice)) return;
    if (Streamed(voice))
        streams->Halt(voice.channel - mixerChannels);
    else
        Mix_HaltChannel(voice.channel);
    // Starts count from 1, so 0 matches no started voice.
    serials[static_cast<std::size_t>(voice.channel)] = 0;
}

}  // namespace engine
