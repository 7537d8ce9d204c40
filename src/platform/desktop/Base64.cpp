/*
 * Converts between raw bytes and base64 text by way of a 24-bit group that holds either three
 * bytes or four 6-bit digits. Encoding pads a short last group with '='; decoding checks each
 * character through a reverse table and gives up at the first that does not fit.
 */
#include "platform/desktop/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::desktop {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The reverse of kAlphabet: 'A' gives 0, '/' gives 63, and a byte outside the alphabet, '='
// included, gives -1.
constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    for (int& value : values) value = -1;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
    return values;
}
constexpr std::array<int, 256> kValues = MakeValues();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    // A part group still takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Missing bytes count as zero, so the digits stay aligned: "Ma" makes 0x4D6100, whose
        // digits 19, 22 and 4 give "TWE=".
        for (size_t j = 0; j < 3; ++j) {
            group <<= 8;
            if (j < count) group |= static_cast<unsigned char>(bytes[i + j]);
        }
        for (size_t j = 0; j < 4; ++j) {
            text += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 63] : '=';
        }
    }
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        size_t padding = 0;
        std::uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            int value = 0;
            if (c == '=' && last && j >= 2) {
                ++padding;
            } else {
                // A digit after padding, or padding anywhere but the end, is malformed.
                value = kValues[static_cast<unsigned char>(c)];
                if (value < 0 || padding > 0) return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // Each '=' stands for one byte less: "TWE=" has one, so two bytes come out.
        for (size_t j = 0; j < 3 - padding; ++j) {
            bytes += static_cast<char>((group >> (16 - 8 * j)) & 255);
        }
    }
    return bytes;
}

}  // namespace platform::desktop
