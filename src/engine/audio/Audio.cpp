#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Channels.h"
#include "engine/audio/MusicStreams.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a click to feel immediate
// Enough for both capped battle groups at their limits, the interface, the buildings and two
// music tracks at once, with room to spare.
constexpr int kMixerChannels = 48;

struct Entry {
    std::unique_ptr<AudioClip> clip;
    bool failed = false;  // warned once; not tried again while the device stays open
};

bool isOpen = false;
int frequency = kFrequency;
int outputChannels = kOutputChannels;
std::uint16_t sampleFormat = AUDIO_S16SYS;
std::map<std::string, Entry> cache;   // by path below the assets folder
std::unique_ptr<MusicStreams> music;  // while the device is open

// Music goes into the output ahead of the channels, from the device's thread.
void SDLCALL MixMusic(void*, Uint8* output, int bytes) {
    music->Mix(output, bytes);
}

bool StartDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) < 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// The silent device: the same mixing and timing, with the output thrown away.
bool StartSilentDevice() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool started = StartDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return started;
}

// The clip's entry when it still wants its samples and the device is open, with its file;
// nothing (and a warning for a missing file) otherwise.
std::optional<std::filesystem::path> Wanted(const std::string& relative, Entry& entry,
                                            bool hasSamples) {
    if (hasSamples || !isOpen || entry.failed) return std::nullopt;
    std::filesystem::path path = Assets::Path(relative);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Warning("the sound {} is missing", path.string());
        entry.failed = true;
        return std::nullopt;
    }
    return path;
}

float Seconds(const Mix_Chunk& chunk) {
    const int bytesPerSample = SDL_AUDIO_BITSIZE(sampleFormat) / 8;
    const double frames =
        static_cast<double>(chunk.alen) / static_cast<double>(bytesPerSample * outputChannels);
    return static_cast<float>(frames / frequency);
}

}  // namespace

void Audio::Open() {
    if (isOpen) return;
    // A process that leaves without closing the device (a test program, an early exit) would
    // free the music streams while the device's thread still mixes them: the device is closed
    // first, as this runs before the destructors of everything made before it.
    static const bool closedAtExit = [] { return std::atexit([] { Audio::Close(); }) == 0; }();
    (void)closedAtExit;
    Mix_Init(MIX_INIT_OGG);
    if (!StartDevice()) {
        const std::string reason = SDL_GetError();
        if (!StartSilentDevice()) {
            Log::Info("no sound device ({}): the game runs without sound", reason);
            return;
        }
        Log::Info("no sound device ({}): the game plays silently", reason);
    } else if (std::string_view(SDL_GetCurrentAudioDriver()) == "dummy") {
        Log::Info("the dummy sound driver is chosen: the game plays silently");
    }
    Mix_QuerySpec(&frequency, &sampleFormat, &outputChannels);
    music = std::make_unique<MusicStreams>(frequency, sampleFormat, outputChannels);
    Mix_HookMusic(MixMusic, nullptr);
    Channels::Open(kMixerChannels, *music);
    isOpen = true;
}

void Audio::Close() {
    if (!isOpen) return;
    Channels::Close();
    Mix_HookMusic(nullptr, nullptr);
    music.reset();
    for (auto& [path, entry] : cache) {
        if (entry.clip->samples) Mix_FreeChunk(entry.clip->samples);
        entry.clip->samples = nullptr;
        entry.clip->streamed.clear();
        entry.failed = false;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    isOpen = false;
}

const AudioClip* Audio::LoadClip(const std::string& name) {
    const std::string relative = "sounds/" + name + ".ogg";
    Entry& entry = cache[relative];
    if (!entry.clip) entry.clip.reset(new AudioClip(name));
    const auto path = Wanted(relative, entry, entry.clip->samples);
    if (!path) return entry.clip->samples ? entry.clip.get() : nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path->string().c_str());
    if (!chunk) {
        Log::Warning("the sound {} cannot be read: {}", path->string(), Mix_GetError());
        entry.failed = true;
        return nullptr;
    }
    entry.clip->samples = chunk;
    entry.clip->seconds = Seconds(*chunk);
    return entry.clip.get();
}

bool Audio::IsOpen() {
    return isOpen;
}

const AudioClip* Audio::LoadMusic(const std::string& name) {
    const std::string relative = "music/" + name + ".ogg";
    Entry& entry = cache[relative];
    if (!entry.clip) entry.clip.reset(new AudioClip(name));
    const auto path = Wanted(relative, entry, !entry.clip->streamed.empty());
    if (!path) return entry.clip->streamed.empty() ? nullptr : entry.clip.get();
    // Reading the headers gives the length without decoding, and tells a broken file at once.
    const double seconds = MusicStreams::Length(path->string());
    if (seconds < 0) {
        Log::Warning("the sound {} cannot be read: it is no Ogg Vorbis file", path->string());
        entry.failed = true;
        return nullptr;
    }
    entry.clip->seconds = static_cast<float>(seconds);
    entry.clip->streamed = path->string();
    return entry.clip.get();
}

std::vector<const AudioClip*> Audio::LoadClipVariants(const std::string& name) {
    std::vector<const AudioClip*> variants;
    for (int number = 1;; ++number) {
        const std::string variant = name + "_" + std::to_string(number);
        std::error_code error;
        // Past the first, the list ends quietly at the first number without a file.
        if (number > 1 &&
            !std::filesystem::exists(Assets::Path("sounds/" + variant + ".ogg"), error)) {
            break;
        }
        const AudioClip* clip = LoadClip(variant);
        if (!clip) break;
        variants.push_back(clip);
    }
    return variants;
}

}  // namespace engine
