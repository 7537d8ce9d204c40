// Renders every sound effect and both music loops of the game as WAV files, the same on every run.
// generate.sh turns them into the Ogg files under assets/.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Effects.h"
#include "Levels.h"
#include "Music.h"
#include "Wav.h"

namespace {

using namespace sfxgen;

// Effects lose their top octave: clicks and crackles stay crisp without hissing or biting.
constexpr float kSoftening = 11000;  // Hz

// Writes one mono file per variant. The same generator feeds the rendering and then the dither, so
// a change in how many numbers `render` draws also changes the dither.
void RenderEffects(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Effect& effect : Effects()) {
        for (int variant = 0; variant < effect.variants; ++variant) {
            // A new generator for every variant, so the numbers one sound uses up do not shift the
            // sounds after it.
            Rng rng(SeedOf(effect.field, variant));
            Samples samples = effect.render(rng, variant);
            // Filtering comes before the loudness is set, since it takes energy away and would
            // undo the level.
            LowPass(samples, kSoftening);
            float loudness = Normalise(samples, Loudness, effect.group.loudness, kEffectCeiling);
            TrimTail(samples);
            AddLeadIn(samples);
            // Variants count from 0 in the code and from 1 in the names: "hit" with 2 variants
            // gives hit_1.wav and hit_2.wav.
            std::string name = std::string(effect.field) + "_" + std::to_string(variant + 1);
            WriteWav(folder / (name + ".wav"), samples, 1, rng);
            std::printf("%-28s %-10s %6.2f s  loudness %6.1f dB  peak %6.1f dB\n", name.c_str(),
                        std::string(effect.group.name).c_str(),
                        static_cast<double>(samples.size()) / kSampleRate,
                        static_cast<double>(loudness), static_cast<double>(PeakDecibels(samples)));
        }
    }
}

// The songs get no tail trim and no lead-in, as either would alter the length of a loop.
void RenderMusic(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Song& song : Songs()) {
        Rng rng(SeedOf(song.name, 0));
        Samples samples = song.render(rng);
        float loudness = Normalise(samples, AverageLevel, kMusicLevel, kMusicCeiling);
        WriteWav(folder / (std::string(song.name) + ".wav"), samples, 2, rng);
        // The samples are left and right interleaved, hence the division by 2 before the rate.
        std::printf("%-28s %6.2f s  loudness %6.1f dB  peak %6.1f dB\n",
                    std::string(song.name).c_str(),
                    static_cast<double>(samples.size()) / 2 / kSampleRate,
                    static_cast<double>(loudness), static_cast<double>(PeakDecibels(samples)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        // Wrong usage exits with 2 and a failed render with 1, so a script can tell them apart.
        return 2;
    }
    try {
        std::filesystem::path out = argv[1];
        RenderEffects(out / "sounds");
        RenderMusic(out / "music");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
