#include "nrbf/Types.h"

#include <iterator>

namespace nrbf {

PrimitiveType TypeOf(const Primitive& value) {
    static constexpr PrimitiveType kTypes[] = {
        PrimitiveType::Boolean, PrimitiveType::Byte,     PrimitiveType::SByte,
        PrimitiveType::Int16,   PrimitiveType::UInt16,   PrimitiveType::Int32,
        PrimitiveType::UInt32,  PrimitiveType::Int64,    PrimitiveType::UInt64,
        PrimitiveType::Single,  PrimitiveType::Double,   PrimitiveType::Char,
        PrimitiveType::Decimal, PrimitiveType::DateTime, PrimitiveType::TimeSpan,
    };
    static_assert(std::size(kTypes) == std::variant_size_v<Primitive>);
    return kTypes[value.index()];
}

bool TypeInfo::operator==(const TypeInfo& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return primitive == other.primitive;
        case BinaryType::SystemClass:
            return className == other.className;
        case BinaryType::Class:
            return className == other.className && library == other.library;
        default:
            return true;
    }
}

}  // namespace nrbf
