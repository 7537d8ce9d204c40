#include "engine/audio/MusicStreams.h"

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <utility>

namespace engine {
namespace {

constexpr int kReadBytes = 4096;  // asked of the decoder at a time
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

}  // namespace

/// An open file and the conversion of its samples to the output's format. The decoder's state
/// points into itself, so a track stays where it was made.
struct MusicStreams::Track {
    OggVorbis_File file{};
    bool opened = false;
    SDL_AudioStream* convert = nullptr;
    bool loop = false;
    bool ended = false;  // the decoder has given its last samples
    int volume = 0;

    Track() = default;
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track() {
        if (convert) SDL_FreeAudioStream(convert);
        if (opened) ov_clear(&file);
    }

    bool Open(const std::string& path, int frequency, std::uint16_t format, int channels) {
        opened = ov_fopen(path.c_str(), &file) == 0;
        if (!opened) return false;
        const vorbis_info* info = ov_info(&file, -1);
        if (!info || info->channels < 1) return false;
        convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                     static_cast<int>(info->rate), format,
                                     static_cast<Uint8>(channels), frequency);
        return convert != nullptr;
    }

    // Decodes until `bytes` of output are waiting or the file has ended.
    void Fill(int bytes) {
        char read[kReadBytes];
        while (!ended && SDL_AudioStreamAvailable(convert) < bytes) {
            int section = 0;
            const long got = ov_read(&file, read, kReadBytes, kBigEndian, 2, 1, &section);
            // A damaged page (a hole) is passed over; a looping track starts again at its end.
            const bool goesOn = got == OV_HOLE || (got == 0 && loop && ov_pcm_seek(&file, 0) == 0);
            if (got > 0) {
                SDL_AudioStreamPut(convert, read, static_cast<int>(got));
            } else if (!goesOn) {
                SDL_AudioStreamFlush(convert);
                ended = true;
            }
        }
    }

    bool Sounding() const { return !ended || SDL_AudioStreamAvailable(convert) > 0; }
};

MusicStreams::MusicStreams(int frequency, std::uint16_t format, int channels)
    : frequency(frequency), format(format), channels(channels) {}

MusicStreams::~MusicStreams() = default;

double MusicStreams::Length(const std::string& path) {
    OggVorbis_File file{};
    if (ov_fopen(path.c_str(), &file) != 0) return -1;
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return seconds;
}

int MusicStreams::Start(const std::string& path, bool loop, int volume) {
    // The file opens outside the lock, so the device's thread never waits for the disk.
    auto track = std::make_unique<Track>();
    if (!track->Open(path, frequency, format, channels)) return -1;
    track->loop = loop;
    track->volume = volume;
    std::unique_ptr<Track> finished;
    const std::lock_guard guard(lock);
    for (int voice = 0; voice < kVoices; ++voice) {
        auto& slot = voices[static_cast<std::size_t>(voice)];
        if (slot && slot->Sounding()) continue;
        finished = std::exchange(slot, std::move(track));
        return voice;
    }
    return -1;
}

void MusicStreams::SetVolume(int voice, int volume) {
    const std::lock_guard guard(lock);
    if (voice >= 0 && voice < kVoices && voices[static_cast<std::size_t>(voice)])
        voices[static_cast<std::size_t>(voice)]->volume = volume;
}

bool MusicStreams::Playing(int voice) const {
    const std::lock_guard guard(lock);
    return voice >= 0 && voice < kVoices && voices[static_cast<std::size_t>(voice)] &&
           voices[static_cast<std::size_t>(voice)]->Sounding();
}

std::unique_ptr<MusicStreams::Track> MusicStreams::Take(int voice) {
    if (voice < 0 || voice >= kVoices) return nullptr;
    const std::lock_guard guard(lock);
    return std::move(voices[static_cast<std::size_t>(voice)]);
}

void MusicStreams::Halt(int voice) {
    Take(voice);  // closed here, outside the lock
}

void MusicStreams::HaltAll() {
    for (int voice = 0; voice < kVoices; ++voice) Take(voice);
}

void MusicStreams::Mix(std::uint8_t* output, int bytes) {
    const std::lock_guard guard(lock);
    if (block.size() < static_cast<std::size_t>(bytes))
        block.resize(static_cast<std::size_t>(bytes));
    for (const auto& track : voices) {
        if (!track || !track->Sounding()) continue;
        track->Fill(bytes);
        const int got = SDL_AudioStreamGet(track->convert, block.data(), bytes);
        if (got > 0)
            SDL_MixAudioFormat(output, block.data(), format, static_cast<Uint32>(got),
                               track->volume);
    }
}

}  // namespace engine
