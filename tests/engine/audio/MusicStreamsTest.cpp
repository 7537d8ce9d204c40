#include "engine/audio/MusicStreams.h"
#include "engine/core/Assets.h"

#include <SDL2/SDL_audio.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using engine::MusicStreams;

constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

// A short sound read whole, as the reference that a stream must reproduce.
struct Decoded {
    std::vector<std::uint8_t> bytes;
    int rate = 0;
    int channels = 0;
};

Decoded DecodeWhole(const std::string& path) {
    Decoded decoded;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return decoded;
    decoded.rate = static_cast<int>(ov_info(&file, -1)->rate);
    decoded.channels = ov_info(&file, -1)->channels;
    char block[4096];
    int section = 0;
    for (long got; (got = ov_read(&file, block, sizeof block, kBigEndian, 2, 1, &section)) > 0;)
        decoded.bytes.insert(decoded.bytes.end(), block, block + got);
    ov_clear(&file);
    return decoded;
}

// Mixes in uneven stretches, as a device asks, so that the ends of the decoder's blocks and of
// the file fall inside them.
std::vector<std::uint8_t> MixOut(MusicStreams& streams, std::size_t bytes) {
    std::vector<std::uint8_t> out(bytes, 0);
    for (std::size_t at = 0; at < bytes;) {
        const std::size_t stretch = std::min<std::size_t>(bytes - at, 1000 + at % 3 * 12);
        streams.Mix(out.data() + at, static_cast<int>(stretch));
        at += stretch;
    }
    return out;
}

class MusicStreamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reference = DecodeWhole(path);
        ASSERT_GT(reference.bytes.size(), 10000u);
    }
    // A short sound, so that a loop comes round several times.
    const std::string path = engine::Assets::Path("sounds/cannonShot_1.ogg").string();
    Decoded reference;
};

// A looping track plays its samples again and again without a gap, a track that ends falls
// silent and frees its voice, and a halted one stops at once.
TEST_F(MusicStreamsTest, TracksPlayTheirSamplesAsDecodedAndLoopWithoutAGap) {
    MusicStreams streams(reference.rate, AUDIO_S16SYS, reference.channels);
    const std::size_t length = reference.bytes.size();

    const int looping = streams.Start(path, true, SDL_MIX_MAXVOLUME);
    ASSERT_GE(looping, 0);
    const std::vector<std::uint8_t> three = MixOut(streams, length * 3);
    for (std::size_t round = 0; round < 3; ++round)
        EXPECT_TRUE(std::equal(reference.bytes.begin(), reference.bytes.end(),
                               three.begin() + static_cast<std::ptrdiff_t>(round * length)))
            << "round " << round;
    EXPECT_TRUE(streams.Playing(looping));
    streams.Halt(looping);
    EXPECT_FALSE(streams.Playing(looping));
    EXPECT_EQ(MixOut(streams, 4000), std::vector<std::uint8_t>(4000, 0));

    const int once = streams.Start(path, false, SDL_MIX_MAXVOLUME);
    ASSERT_GE(once, 0);
    const std::vector<std::uint8_t> played = MixOut(streams, length + 4000);
    EXPECT_TRUE(std::equal(reference.bytes.begin(), reference.bytes.end(), played.begin()));
    EXPECT_TRUE(std::all_of(played.begin() + static_cast<std::ptrdiff_t>(length), played.end(),
                            [](std::uint8_t byte) { return byte == 0; }));
    EXPECT_FALSE(streams.Playing(once));
}

// Voices add up, each at its own volume; past the last voice a track is refused, and an
// unreadable file never takes one.
TEST_F(MusicStreamsTest, VoicesAddUpAtTheirVolumesAndRunOut) {
    MusicStreams streams(reference.rate, AUDIO_S16SYS, reference.channels);
    EXPECT_EQ(streams.Start(engine::Assets::Path("music/absent.ogg").string(), true, 128), -1);
    EXPECT_LT(MusicStreams::Length(engine::Assets::Path("music/absent.ogg").string()), 0);
    EXPECT_NEAR(MusicStreams::Length(path), 0.414, 0.01);

    std::vector<int> voices(MusicStreams::kVoices);
    for (int& voice : voices) voice = streams.Start(path, true, 0);
    EXPECT_EQ(streams.Start(path, true, 128), -1);
    streams.SetVolume(voices[0], SDL_MIX_MAXVOLUME);
    streams.SetVolume(voices[1], SDL_MIX_MAXVOLUME);
    const std::vector<std::uint8_t> out = MixOut(streams, reference.bytes.size());
    int wrong = 0;
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        std::int16_t one, both;
        std::memcpy(&one, &reference.bytes[i], 2);
        std::memcpy(&both, &out[i], 2);
        if (both != std::clamp(2 * one, -32768, 32767)) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
