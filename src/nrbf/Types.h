#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace nrbf {

/// The primitive kinds, numbered as the format numbers them (4 is unused).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// What a class member or an array element holds, as the format's type tags say it.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// A declared member or element type. Primitive types and arrays of them name their primitive;
/// classes name themselves, and classes outside the base library name their library too.
struct TypeInfo {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string className;
    std::string library;

    /// Equal when they declare the same type; details that a kind does not carry are ignored.
    bool operator==(const TypeInfo& other) const;
};

/// A calendar time: 100-nanosecond ticks since 0001-01-01 (the low 62 bits of the stored value)
/// and its kind (the top 2 bits: 0 unspecified, 1 UTC, 2 local, 3 local in an ambiguous hour).
struct DateTime {
    std::int64_t ticks = 0;
    std::uint8_t kind = 0;

    bool operator==(const DateTime&) const = default;
};

struct TimeSpan {
    std::int64_t ticks = 0;

    bool operator==(const TimeSpan&) const = default;
};

/// A decimal keeps the text it is stored as, such as "-12.50".
struct Decimal {
    std::string text;

    bool operator==(const Decimal&) const = default;
};

/// One UTF-16 code unit; stored as its UTF-8 encoding.
struct Char {
    char16_t unit = 0;

    bool operator==(const Char&) const = default;
};

using Primitive = std::variant<bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t,
                               std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                               double, Char, Decimal, DateTime, TimeSpan>;

PrimitiveType TypeOf(const Primitive& value);

}  // namespace nrbf
