#include "nrbf/Writer.h"

#include <bit>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "nrbf/Records.h"
#include "nrbf/Utf8.h"

namespace nrbf {

namespace {

constexpr std::int64_t kTickLimit = std::int64_t{1} << 62;

[[noreturn]] void Reject(const std::string& why) {
    throw std::invalid_argument(why);
}

class StreamWriter {
public:
    std::vector<std::uint8_t> Write(const Graph& graph) {
        const std::int32_t rootId = graph.message ? MessageRootId(graph) : ObjectRootId(graph);
        Tag(RecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1);  // header id: no headers travel with the graph
        Int32(1);   // format version 1.0
        Int32(0);
        if (graph.message) WriteMessage(*graph.message);
        while (!pending.empty()) {
            const Value node = pending.front();
            pending.pop_front();
            if (const auto* object = std::get_if<Object*>(&node)) {
                WriteObject(**object, ids.at(*object));
            } else {
                const Array* array = std::get<Array*>(node);
                WriteArray(*array, ids.at(array));
            }
        }
        Tag(RecordType::MessageEnd);
        return std::move(out);
    }

private:
    std::int32_t ObjectRootId(const Graph& graph) {
        const auto* root = std::get_if<Object*>(&graph.root);
        if (root == nullptr || *root == nullptr) Reject("the root of a graph must be an object");
        return IdOf(graph.root);
    }

    // A message's call array is the root; a message without one has no root.
    std::int32_t MessageRootId(const Graph& graph) {
        if (!graph.message->HasCallArray()) {
            if (!std::holds_alternative<Null>(graph.root))
                Reject("a method message without a call array has no root");
            return 0;
        }
        const auto* array = std::get_if<Array*>(&graph.root);
        if (array == nullptr || *array == nullptr)
            Reject("a method message's call array is missing");
        return IdOf(graph.root);
    }

    void ValueWithCode(const Value& value) {
        if (std::holds_alternative<Null>(value)) {
            Byte(static_cast<std::uint8_t>(PrimitiveType::Null));
        } else if (const auto* primitive = std::get_if<Primitive>(&value)) {
            Byte(static_cast<std::uint8_t>(TypeOf(*primitive)));
            Raw(*primitive);
        } else if (const auto* string = std::get_if<String*>(&value); string && *string) {
            StringValueWithCode((*string)->text);
        } else {
            Reject("a method message holds only nulls, primitives and strings");
        }
    }

    void StringValueWithCode(std::string_view text) {
        Byte(static_cast<std::uint8_t>(PrimitiveType::String));
        Text(text);
    }

    void WriteMessage(const MethodMessage& message) {
        using M = MethodMessage;
        const bool call = message.kind == M::Kind::Call;
        Tag(call ? RecordType::MethodCall : RecordType::MethodReturn);
        Int32(message.flags);
        if (call) {
            StringValueWithCode(message.methodName);
            StringValueWithCode(message.typeName);
        } else if ((message.flags & M::ReturnValueInline) != 0) {
            ValueWithCode(message.returnValue);
        }
        if ((message.flags & M::ContextInline) != 0) StringValueWithCode(message.callContext);
        if ((message.flags & M::ArgsInline) != 0) {
            Int32(static_cast<std::int32_t>(message.args.size()));
            for (const Value& arg : message.args) ValueWithCode(arg);
        }
    }

    void Byte(std::uint8_t value) { out.push_back(value); }
    void Tag(RecordType tag) { Byte(static_cast<std::uint8_t>(tag)); }

    void Unsigned(std::uint64_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }

    void Text(std::string_view text) {
        if (text.size() > INT32_MAX) Reject("string too long");
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            const auto part = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length != 0 ? part | 0x80 : part);
        } while (length != 0);
        out.insert(out.end(), text.begin(), text.end());
    }

    std::int32_t NewId() { return nextId++; }

    // Objects and arrays get their id when first held and are written in that order.
    std::int32_t IdOf(const Value& node) {
        const void* key = std::holds_alternative<Object*>(node)
                              ? static_cast<const void*>(std::get<Object*>(node))
                              : static_cast<const void*>(std::get<Array*>(node));
        if (key == nullptr) Reject("a null node");
        const auto [found, added] = ids.emplace(key, 0);
        if (added) {
            found->second = NewId();
            pending.push_back(node);
        }
        return found->second;
    }

    // A library record precedes the first record that names the library. An object of an empty
    // library is written as a system class and names none.
    void EnsureLibrary(const std::string& name) {
        if (libraries.contains(name)) return;
        const std::int32_t id = NewId();
        libraries.emplace(name, id);
        Tag(RecordType::BinaryLibrary);
        Int32(id);
        Text(name);
    }

    void EnsureLibraries(const TypeInfo& type) {
        if (type.kind == BinaryType::Class) EnsureLibrary(type.library);
    }

    void TypeDetail(const TypeInfo& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                Text(type.className);
                break;
            case BinaryType::Class:
                Text(type.className);
                Int32(libraries.at(type.library));
                break;
            default:
                break;
        }
    }

    void Raw(const Primitive& value) {
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    Byte(v ? 1 : 0);
                } else if constexpr (std::is_same_v<T, float>) {
                    Unsigned(std::bit_cast<std::uint32_t>(v), 4);
                } else if constexpr (std::is_same_v<T, double>) {
                    Unsigned(std::bit_cast<std::uint64_t>(v), 8);
                } else if constexpr (std::is_integral_v<T>) {
                    Unsigned(static_cast<std::uint64_t>(v), sizeof(T));
                } else if constexpr (std::is_same_v<T, Char>) {
                    if (v.unit >= 0xD800 && v.unit <= 0xDFFF) Reject("a lone surrogate char");
                    std::string encoded;
                    AppendUtf8(encoded, v.unit);
                    out.insert(out.end(), encoded.begin(), encoded.end());
                } else if constexpr (std::is_same_v<T, Decimal>) {
                    Text(v.text);
                } else if constexpr (std::is_same_v<T, DateTime>) {
                    if (v.ticks < 0 || v.ticks >= kTickLimit || v.kind > 3) Reject("bad date");
                    Unsigned(static_cast<std::uint64_t>(v.ticks) | std::uint64_t{v.kind} << 62, 8);
                } else {
                    static_assert(std::is_same_v<T, TimeSpan>);
                    Unsigned(static_cast<std::uint64_t>(v.ticks), 8);
                }
            },
            value);
    }

    void RawOfType(const Value& value, PrimitiveType type) {
        const auto* primitive = std::get_if<Primitive>(&value);
        if (primitive == nullptr || TypeOf(*primitive) != type) {
            Reject("a value does not match its primitive type");
        }
        Raw(*primitive);
    }

    // A held value: null, a boxed primitive, a string (inline the first time), or a reference.
    void Held(const Value& value) {
        if (std::holds_alternative<Null>(value)) {
            Tag(RecordType::ObjectNull);
        } else if (const auto* primitive = std::get_if<Primitive>(&value)) {
            Tag(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(TypeOf(*primitive)));
            Raw(*primitive);
        } else if (const auto* string = std::get_if<String*>(&value)) {
            if (*string == nullptr) Reject("a null node");
            const auto [found, added] = strings.emplace((*string)->text, 0);
            if (!added) {
                Tag(RecordType::MemberReference);
                Int32(found->second);
                return;
            }
            found->second = NewId();
            Tag(RecordType::BinaryObjectString);
            Int32(found->second);
            Text((*string)->text);
        } else {
            const std::int32_t id = IdOf(value);
            Tag(RecordType::MemberReference);
            Int32(id);
        }
    }

    void WriteObject(const Object& object, std::int32_t id) {
        const ClassInfo& type = *object.type;
        if (type.memberTypes.size() != type.memberNames.size() ||
            object.values.size() != type.memberNames.size()) {
            Reject("object " + type.name + " does not match its class");
        }
        if (!type.library.empty()) EnsureLibrary(type.library);
        for (const TypeInfo& member : type.memberTypes) EnsureLibraries(member);
        WriteClassRecord(type, id);
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            if (type.memberTypes[i].kind == BinaryType::Primitive) {
                RawOfType(object.values[i], type.memberTypes[i].primitive);
            } else {
                Held(object.values[i]);
            }
        }
    }

    // A class is described in full at its first object; later objects of a class with the very
    // same description refer to that object. Classes may share a name and differ in members.
    void WriteClassRecord(const ClassInfo& type, std::int32_t id) {
        const bool system = type.library.empty();
        std::vector<std::uint8_t> description;
        out.swap(description);
        Text(type.name);
        Int32(static_cast<std::int32_t>(type.memberNames.size()));
        for (const std::string& name : type.memberNames) Text(name);
        for (const TypeInfo& member : type.memberTypes)
            Byte(static_cast<std::uint8_t>(member.kind));
        for (const TypeInfo& member : type.memberTypes) TypeDetail(member);
        if (!system) Int32(libraries.at(type.library));
        out.swap(description);

        const auto [found, added] =
            described.emplace(std::string(description.begin(), description.end()), id);
        if (!added) {
            Tag(RecordType::ClassWithId);
            Int32(id);
            Int32(found->second);
            return;
        }
        Tag(system ? RecordType::SystemClassWithMembersAndTypes
                   : RecordType::ClassWithMembersAndTypes);
        Int32(id);
        out.insert(out.end(), description.begin(), description.end());
    }

    static bool IsSingle(const Array& array) {
        return array.shape == ArrayShape::Single && array.lengths.size() == 1 &&
               (array.elementType.kind == BinaryType::Primitive ||
                array.elementType.kind == BinaryType::String ||
                array.elementType.kind == BinaryType::Object);
    }

    void WriteArray(const Array& array, std::int32_t id) {
        std::size_t count = 1;
        for (const std::int32_t length : array.lengths) {
            if (length < 0) Reject("negative array length");
            count *= static_cast<std::size_t>(length);
        }
        if (array.lengths.empty() || count != array.elements.size()) {
            Reject("an array's elements do not match its lengths");
        }
        EnsureLibraries(array.elementType);
        if (IsSingle(array)) {
            WriteSingleArrayHead(array, id);
        } else {
            WriteBinaryArrayHead(array, id);
        }
        WriteElements(array);
    }

    void WriteSingleArrayHead(const Array& array, std::int32_t id) {
        switch (array.elementType.kind) {
            case BinaryType::Primitive:
                Tag(RecordType::ArraySinglePrimitive);
                break;
            case BinaryType::String:
                Tag(RecordType::ArraySingleString);
                break;
            default:
                Tag(RecordType::ArraySingleObject);
                break;
        }
        Int32(id);
        Int32(array.lengths[0]);
        if (array.elementType.kind == BinaryType::Primitive) {
            Byte(static_cast<std::uint8_t>(array.elementType.primitive));
        }
    }

    void WriteBinaryArrayHead(const Array& array, std::int32_t id) {
        const bool offset = array.shape == ArrayShape::SingleOffset ||
                            array.shape == ArrayShape::JaggedOffset ||
                            array.shape == ArrayShape::RectangularOffset;
        if (offset && array.lowerBounds.size() != array.lengths.size()) {
            Reject("an offset array needs one lower bound per dimension");
        }
        Tag(RecordType::BinaryArray);
        Int32(id);
        Byte(static_cast<std::uint8_t>(array.shape));
        Int32(static_cast<std::int32_t>(array.lengths.size()));
        for (const std::int32_t length : array.lengths) Int32(length);
        if (offset) {
            for (const std::int32_t bound : array.lowerBounds) Int32(bound);
        }
        Byte(static_cast<std::uint8_t>(array.elementType.kind));
        TypeDetail(array.elementType);
    }

    void WriteElements(const Array& array) {
        const auto& elements = array.elements;
        if (array.elementType.kind == BinaryType::Primitive) {
            for (const Value& element : elements) RawOfType(element, array.elementType.primitive);
            return;
        }
        for (std::size_t i = 0; i < elements.size();) {
            std::size_t nulls = 0;
            while (i + nulls < elements.size() &&
                   std::holds_alternative<Null>(elements[i + nulls])) {
                ++nulls;
            }
            if (nulls == 0) {
                Held(elements[i++]);
            } else {
                WriteNulls(nulls);
                i += nulls;
            }
        }
    }

    void WriteNulls(std::size_t count) {
        if (count == 1) {
            Tag(RecordType::ObjectNull);
        } else if (count < 256) {
            Tag(RecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else {
            Tag(RecordType::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(count));
        }
    }

    std::vector<std::uint8_t> out;
    std::int32_t nextId = 1;
    std::unordered_map<const void*, std::int32_t> ids;
    std::deque<Value> pending;
    std::unordered_map<std::string, std::int32_t> strings;
    std::unordered_map<std::string, std::int32_t> libraries;
    std::unordered_map<std::string, std::int32_t> described;  // class description to object id
};

}  // namespace

std::vector<std::uint8_t> Write(const Graph& graph) {
    return StreamWriter().Write(graph);
}

}  // namespace nrbf
