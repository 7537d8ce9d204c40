/*
 * Builds byte streams by hand for tests: each call appends to one public vector and returns the
 * builder, so whole records chain in a single expression. The low-level calls encode numbers and
 * text, and the record methods put a tag byte in front of them. Nothing checks ids, counts or the
 * order of records, so the caller has to append them in the order the format expects.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace nrbf_test {

/// Hand-made streams, record by record, little-endian as the format stores them.
class StreamBytes {
public:
    StreamBytes& U8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBytes& Raw(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    // Shifts out the low byte first: Unsigned(0x0102, 2) appends 02 01. Keep size at 8 or less,
    // since shifting a 64-bit value by 64 is undefined.
    StreamBytes& Unsigned(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    StreamBytes& I32(std::int32_t value) { return Unsigned(static_cast<std::uint32_t>(value), 4); }
    StreamBytes& I64(std::int64_t value) { return Unsigned(static_cast<std::uint64_t>(value), 8); }
    StreamBytes& F32(float value) { return Unsigned(std::bit_cast<std::uint32_t>(value), 4); }
    StreamBytes& F64(double value) { return Unsigned(std::bit_cast<std::uint64_t>(value), 8); }
    StreamBytes& Text(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // The length goes seven bits at a time, low group first, with the high bit set while more
        // follow: 300 becomes AC 02. Testing at the end of the loop makes an empty text still
        // write its one 0 byte.
        do {
            const auto part = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            U8(length != 0 ? part | 0x80 : part);
        } while (length != 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }

    StreamBytes& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBytes& End() { return U8(11); }
    StreamBytes& Library(std::int32_t id, std::string_view name) {
        return U8(12).I32(id).Text(name);
    }
    StreamBytes& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Text(text); }
    StreamBytes& Reference(std::int32_t id) { return U8(9).I32(id); }
    StreamBytes& Null() { return U8(10); }
    // The head of a class record with member types: the tags and their details follow.
    StreamBytes& ClassHead(std::uint8_t tag, std::int32_t id, std::string_view name,
                           std::initializer_list<std::string_view> members) {
        U8(tag).I32(id).Text(name).I32(static_cast<std::int32_t>(members.size()));
        for (std::string_view member : members) Text(member);
        return *this;
    }

    std::vector<std::uint8_t> bytes;
};

}  // namespace nrbf_test
