#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nrbf {

/// The text with every ill-formed UTF-8 sequence replaced by U+FFFD, as a lenient decoder reads it.
std::string SanitizeUtf8(std::string_view bytes);

/// The length of the well-formed UTF-8 sequence at the start of the bytes and its code point, or
/// nothing when the sequence is ill-formed or cut short.
struct CodePoint {
    char32_t value;
    std::size_t length;
};
std::optional<CodePoint> DecodeUtf8(std::string_view bytes);

/// The expected length of a sequence that starts with this byte, 0 for a byte that starts none.
std::size_t Utf8SequenceLength(std::uint8_t lead);

void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace nrbf
