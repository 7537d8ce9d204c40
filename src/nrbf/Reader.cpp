#include "nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "nrbf/DecodeError.h"
#include "nrbf/Records.h"
#include "nrbf/Utf8.h"

namespace nrbf {

namespace {

// Inline records (structs, objects written where they are first held) nest this deep at most,
// which keeps the reader's recursion far from the end of the stack.
constexpr int kMaxDepth = 64;
// Members and array slots of the whole graph: a fixed allowance plus a share per input byte,
// never more than the cap. Saves use a small fraction of this.
constexpr std::size_t kBaseSlots = 4096;
constexpr std::size_t kSlotsPerByte = 16;
constexpr std::size_t kMaxSlots = std::size_t{1} << 20;
// The format allows no more dimensions than this.
constexpr std::int32_t kMaxRank = 32;

bool IsValidPrimitive(std::uint8_t tag) {
    return tag >= 1 && tag <= 16 && tag != 4;
}

std::size_t StoredSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 1;  // the smallest a boolean, byte, char or decimal takes
    }
}

bool IsDecimalText(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const auto digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto points = std::count(text.begin(), text.end(), '.');
    return digits > 0 && points <= 1 && static_cast<std::size_t>(digits + points) == text.size();
}

class StreamReader {
public:
    explicit StreamReader(std::span<const std::uint8_t> bytes)
        : bytes(bytes), slotsLeft(std::min(kMaxSlots, kBaseSlots + kSlotsPerByte * bytes.size())) {}

    Graph Read() {
        if (Tag() != RecordType::SerializedStreamHeader) {
            Fail("the stream does not start with a header");
        }
        const std::int32_t rootId = Int32();
        Int32();  // header id: only remote calls use it
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        if (major != 1 || minor != 0) Fail("unsupported format version");
        RecordType tag = Tag();
        // A remote call's message comes first; its call array, if any, is the graph's root.
        if (tag == RecordType::MethodCall || tag == RecordType::MethodReturn) {
            graph.message = ReadMessage(tag);
            tag = Tag();
        }
        for (; tag != RecordType::MessageEnd; tag = Tag()) ReadTopLevel(tag);
        for (const Fixup& fixup : fixups) *fixup.slot = Node(fixup.id);
        if (graph.message && !graph.message->HasCallArray()) {
            graph.root = Null{};
        } else {
            graph.root = Node(rootId);
            if (graph.message && !std::holds_alternative<Array*>(graph.root))
                Fail("a method message's call array is not an array");
        }
        return std::move(graph);
    }

private:
    struct Fixup {
        Value* slot;
        std::int32_t id;
    };

    // Entered once per inline record, so that nesting is bounded.
    class DepthGuard {
    public:
        explicit DepthGuard(StreamReader& reader) : reader(reader) {
            if (++reader.depth > kMaxDepth) reader.Fail("records nest too deeply");
        }
        ~DepthGuard() { --reader.depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        StreamReader& reader;
    };

    [[noreturn]] void Fail(std::string_view why) const {
        throw DecodeError(std::string(why) + " (at byte " + std::to_string(position) + ")");
    }

    std::size_t Remaining() const { return bytes.size() - position; }

    void Need(std::size_t count) const {
        if (Remaining() < count) Fail("the stream ends early");
    }

    std::uint64_t Unsigned(std::size_t size) {
        Need(size);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint64_t{bytes[position + i]} << (8 * i);
        position += size;
        return value;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Unsigned(1)); }
    std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }
    RecordType Tag() { return static_cast<RecordType>(Byte()); }

    std::size_t Length() {
        const std::int32_t length = Int32();
        if (length < 0) Fail("negative length");
        return static_cast<std::size_t>(length);
    }

    // Checks, before anything is allocated, that the bytes left can hold `count` items of at
    // least `bytesEach` bytes.
    void NeedEach(std::size_t count, std::size_t bytesEach) const {
        if (count > Remaining() / bytesEach) Fail("the stream ends early");
    }

    void TakeSlots(std::size_t count) {
        if (count > slotsLeft) Fail("the graph holds more members and elements than allowed");
        slotsLeft -= count;
    }

    std::string Text() {
        // The length takes 7 bits a byte, low bits first, in at most five bytes.
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t part = Byte();
            if (shift == 28 && part > 0x07) Fail("string length out of range");
            length |= std::uint32_t{part & 0x7Fu} << shift;
            if ((part & 0x80) == 0) break;
        }
        Need(length);
        const auto* start = reinterpret_cast<const char*>(bytes.data() + position);
        position += length;
        return SanitizeUtf8(std::string_view(start, length));
    }

    Char ReadChar() {
        Need(1);
        const std::size_t length = std::max<std::size_t>(1, Utf8SequenceLength(bytes[position]));
        Need(length);
        const auto* start = reinterpret_cast<const char*>(bytes.data() + position);
        const auto point = DecodeUtf8(std::string_view(start, length));
        if (!point || point->value > 0xFFFF) Fail("a char is not one UTF-16 unit");
        position += length;
        return Char{static_cast<char16_t>(point->value)};
    }

    PrimitiveType PrimitiveTag() {
        const std::uint8_t tag = Byte();
        if (!IsValidPrimitive(tag)) Fail("unknown primitive type " + std::to_string(tag));
        return static_cast<PrimitiveType>(tag);
    }

    Primitive ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return Byte() != 0;
            case PrimitiveType::Byte:
                return Byte();
            case PrimitiveType::SByte:
                return static_cast<std::int8_t>(Unsigned(1));
            case PrimitiveType::Char:
                return ReadChar();
            case PrimitiveType::Decimal: {
                std::string text = Text();
                if (!IsDecimalText(text)) Fail("a decimal is not a number");
                return Decimal{std::move(text)};
            }
            case PrimitiveType::Double:
                return std::bit_cast<double>(Unsigned(8));
            case PrimitiveType::Int16:
                return static_cast<std::int16_t>(Unsigned(2));
            case PrimitiveType::Int32:
                return static_cast<std::int32_t>(Unsigned(4));
            case PrimitiveType::Int64:
                return static_cast<std::int64_t>(Unsigned(8));
            case PrimitiveType::Single:
                return std::bit_cast<float>(static_cast<std::uint32_t>(Unsigned(4)));
            case PrimitiveType::TimeSpan:
                return TimeSpan{static_cast<std::int64_t>(Unsigned(8))};
            case PrimitiveType::DateTime: {
                const std::uint64_t stored = Unsigned(8);
                return DateTime{static_cast<std::int64_t>(stored & ((std::uint64_t{1} << 62) - 1)),
                                static_cast<std::uint8_t>(stored >> 62)};
            }
            case PrimitiveType::UInt16:
                return static_cast<std::uint16_t>(Unsigned(2));
            case PrimitiveType::UInt32:
                return static_cast<std::uint32_t>(Unsigned(4));
            case PrimitiveType::UInt64:
                return Unsigned(8);
            case PrimitiveType::Null:
            case PrimitiveType::String:
                break;
        }
        Fail("not a primitive value type");
    }

    // A value tagged with its primitive type, as method messages hold them: nulls and strings
    // have tags of their own there.
    Value ValueWithCode() {
        const std::uint8_t tag = Byte();
        if (tag == static_cast<std::uint8_t>(PrimitiveType::Null)) return Null{};
        if (tag == static_cast<std::uint8_t>(PrimitiveType::String))
            return &graph.AddString(Text());
        if (!IsValidPrimitive(tag)) Fail("unknown primitive type " + std::to_string(tag));
        return ReadPrimitive(static_cast<PrimitiveType>(tag));
    }

    std::string StringValueWithCode() {
        if (Byte() != static_cast<std::uint8_t>(PrimitiveType::String))
            Fail("a method message's name is not a string");
        return Text();
    }

    // Of each group of flags at most one may be set: they say where one part of the message is.
    void CheckFlags(const MethodMessage& message) const {
        using M = MethodMessage;
        const auto single = [&message](std::int32_t group) {
            return std::popcount(static_cast<std::uint32_t>(message.flags & group)) <= 1;
        };
        const bool call = message.kind == M::Kind::Call;
        const std::int32_t returnFlags =
            M::NoReturnValue | M::ReturnValueVoid | M::ReturnValueInline | M::ReturnValueInArray;
        const std::int32_t known = M::NoArgs | M::ArgsInline | M::ArgsIsArray | M::ArgsInArray |
                                   M::NoContext | M::ContextInline | M::ContextInArray |
                                   M::MethodSignatureInArray | M::PropertiesInArray | returnFlags |
                                   M::ExceptionInArray | M::GenericMethod;
        if ((message.flags & ~known) != 0) Fail("unknown method message flags");
        if (!single(M::NoArgs | M::ArgsInline | M::ArgsIsArray | M::ArgsInArray) ||
            !single(M::NoContext | M::ContextInline | M::ContextInArray) ||
            !single(returnFlags | M::ExceptionInArray)) {
            Fail("contradicting method message flags");
        }
        if (call && (message.flags & (returnFlags | M::ExceptionInArray)) != 0)
            Fail("a method call with a return value");
        if (!call && (message.flags & (M::MethodSignatureInArray | M::GenericMethod)) != 0)
            Fail("a method return with a signature");
    }

    MethodMessage ReadMessage(RecordType tag) {
        MethodMessage message;
        message.kind =
            tag == RecordType::MethodCall ? MethodMessage::Kind::Call : MethodMessage::Kind::Return;
        message.flags = Int32();
        CheckFlags(message);
        if (message.kind == MethodMessage::Kind::Call) {
            message.methodName = StringValueWithCode();
            message.typeName = StringValueWithCode();
        } else if ((message.flags & MethodMessage::ReturnValueInline) != 0) {
            message.returnValue = ValueWithCode();
        }
        if ((message.flags & MethodMessage::ContextInline) != 0)
            message.callContext = StringValueWithCode();
        if ((message.flags & MethodMessage::ArgsInline) != 0) {
            const std::size_t count = Length();
            NeedEach(count, 1);
            TakeSlots(count);
            message.args.reserve(count);
            for (std::size_t i = 0; i < count; ++i) message.args.push_back(ValueWithCode());
        }
        return message;
    }

    const std::string& Library(std::int32_t id) const {
        const auto found = libraries.find(id);
        if (found == libraries.end()) Fail("undefined library " + std::to_string(id));
        return found->second;
    }

    void ReadLibrary() {
        const std::int32_t id = Int32();
        std::string name = Text();
        if (!libraries.emplace(id, std::move(name)).second) Fail("library id used twice");
    }

    void Register(std::int32_t id, const Value& node) {
        if (!nodes.emplace(id, node).second)
            Fail("object id " + std::to_string(id) + " used twice");
    }

    Value Node(std::int32_t id) const {
        const auto found = nodes.find(id);
        if (found == nodes.end()) Fail("reference to undefined object " + std::to_string(id));
        return found->second;
    }

    TypeInfo TypeTag() {
        const std::uint8_t tag = Byte();
        if (tag > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            Fail("unknown member type " + std::to_string(tag));
        }
        return TypeInfo{static_cast<BinaryType>(tag)};
    }

    // The extra information that some type tags carry, read after all the tags.
    void TypeDetail(TypeInfo& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = PrimitiveTag();
                break;
            case BinaryType::SystemClass:
                type.className = Text();
                break;
            case BinaryType::Class:
                type.className = Text();
                type.library = Library(Int32());
                break;
            default:
                break;
        }
    }

    std::int32_t ReadClassHead(ClassInfo& info) {
        const std::int32_t id = Int32();
        info.name = Text();
        const std::size_t count = Length();
        NeedEach(count, 1);
        info.memberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i) info.memberNames.push_back(Text());
        info.memberTypes.assign(count, TypeInfo{});
        return id;
    }

    void ReadMemberTypes(ClassInfo& info) {
        Need(info.memberTypes.size());
        for (TypeInfo& type : info.memberTypes) type = TypeTag();
        for (TypeInfo& type : info.memberTypes) TypeDetail(type);
    }

    Value ReadClass(RecordType tag) {
        auto info = std::make_shared<ClassInfo>();
        const std::int32_t id = ReadClassHead(*info);
        const bool typed = tag == RecordType::SystemClassWithMembersAndTypes ||
                           tag == RecordType::ClassWithMembersAndTypes;
        if (typed) ReadMemberTypes(*info);
        if (tag == RecordType::ClassWithMembers || tag == RecordType::ClassWithMembersAndTypes) {
            info->library = Library(Int32());
        }
        classes.emplace(id, info);
        return ReadObject(id, info);
    }

    Value ReadObjectLike(std::int32_t id, std::int32_t metadataId) {
        const auto found = classes.find(metadataId);
        if (found == classes.end()) Fail("object refers to an undefined class");
        return ReadObject(id, found->second);
    }

    Value ReadObject(std::int32_t id, const std::shared_ptr<const ClassInfo>& info) {
        // Every member value takes at least one byte.
        NeedEach(info->memberNames.size(), 1);
        TakeSlots(info->memberNames.size());
        Object& object = graph.AddObject(info);
        Register(id, &object);
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            if (info->memberTypes[i].kind == BinaryType::Primitive) {
                object.values[i] = ReadPrimitive(info->memberTypes[i].primitive);
            } else {
                ReadValue(object.values[i], nullptr);
            }
        }
        return &object;
    }

    Array& NewArray(std::int32_t id, Array array, std::size_t count) {
        if (array.elementType.kind == BinaryType::Primitive) {
            NeedEach(count, StoredSize(array.elementType.primitive));
        }
        TakeSlots(count);
        array.elements.resize(count);
        Array& stored = graph.AddArray(std::move(array));
        Register(id, &stored);
        return stored;
    }

    void ReadElements(Array& array) {
        auto& elements = array.elements;
        if (array.elementType.kind == BinaryType::Primitive) {
            for (Value& element : elements) element = ReadPrimitive(array.elementType.primitive);
            return;
        }
        for (std::size_t i = 0; i < elements.size();) {
            std::size_t nulls = 0;
            ReadValue(elements[i], &nulls);
            if (nulls > elements.size() - i) Fail("a run of nulls passes the end of its array");
            i += std::max<std::size_t>(nulls, 1);
        }
    }

    Value ReadSingleArray(RecordType tag) {
        const std::int32_t id = Int32();
        const std::size_t length = Length();
        Array array;
        array.lengths = {static_cast<std::int32_t>(length)};
        if (tag == RecordType::ArraySinglePrimitive) {
            array.elementType = TypeInfo{BinaryType::Primitive, PrimitiveTag()};
        } else {
            array.elementType = TypeInfo{tag == RecordType::ArraySingleString ? BinaryType::String
                                                                              : BinaryType::Object};
        }
        Array& stored = NewArray(id, std::move(array), length);
        ReadElements(stored);
        return &stored;
    }

    Value ReadBinaryArray() {
        const std::int32_t id = Int32();
        const std::uint8_t shape = Byte();
        if (shape > static_cast<std::uint8_t>(ArrayShape::RectangularOffset))
            Fail("unknown array shape");
        Array array;
        array.shape = static_cast<ArrayShape>(shape);
        const std::int32_t rank = Int32();
        const bool rectangular =
            array.shape == ArrayShape::Rectangular || array.shape == ArrayShape::RectangularOffset;
        if (rank < 1 || rank > kMaxRank || (!rectangular && rank != 1)) Fail("bad array rank");
        std::size_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::size_t length = Length();
            array.lengths.push_back(static_cast<std::int32_t>(length));
            // Saturate rather than overflow; the slot bound rejects anything this large.
            count = std::min(count * length, kMaxSlots + 1);
        }
        const bool offset = array.shape == ArrayShape::SingleOffset ||
                            array.shape == ArrayShape::JaggedOffset ||
                            array.shape == ArrayShape::RectangularOffset;
        if (offset) {
            for (std::int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(Int32());
        }
        array.elementType = TypeTag();
        TypeDetail(array.elementType);
        Array& stored = NewArray(id, std::move(array), count);
        ReadElements(stored);
        return &stored;
    }

    // A record that makes a node: a class instance, a string or an array.
    Value ReadNode(RecordType tag) {
        DepthGuard guard(*this);
        switch (tag) {
            case RecordType::ClassWithId: {
                const std::int32_t id = Int32();
                return ReadObjectLike(id, Int32());
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(tag);
            case RecordType::BinaryObjectString: {
                const std::int32_t id = Int32();
                String& string = graph.AddString(Text());
                Register(id, &string);
                return &string;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray();
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadSingleArray(tag);
            default:
                break;
        }
        RejectRecord(tag);
    }

    static bool MakesNode(RecordType tag) {
        switch (tag) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    [[noreturn]] void RejectRecord(RecordType tag) const {
        switch (tag) {
            case RecordType::MethodCall:
            case RecordType::MethodReturn:
                Fail("a method message anywhere but first");
            case RecordType::SerializedStreamHeader:
                Fail("a second header");
            case RecordType::MessageEnd:
                Fail("the end record comes before a value");
            default:
                Fail("unexpected record type " + std::to_string(static_cast<int>(tag)));
        }
    }

    void ReadTopLevel(RecordType tag) {
        if (tag == RecordType::BinaryLibrary) {
            ReadLibrary();
        } else if (MakesNode(tag)) {
            ReadNode(tag);
        } else {
            RejectRecord(tag);
        }
    }

    // A member or element held as a record. Runs of nulls are allowed only in arrays, where
    // `nulls` receives their count.
    void ReadValue(Value& slot, std::size_t* nulls) {
        RecordType tag = Tag();
        while (tag == RecordType::BinaryLibrary) {
            ReadLibrary();
            tag = Tag();
        }
        switch (tag) {
            case RecordType::MemberPrimitiveTyped:
                slot = ReadPrimitive(PrimitiveTag());
                return;
            case RecordType::MemberReference:
                fixups.push_back({&slot, Int32()});
                return;
            case RecordType::ObjectNull:
                slot = Null{};
                return;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (nulls == nullptr) Fail("a run of nulls outside an array");
                const std::int32_t count =
                    tag == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
                if (count < 1) Fail("an empty run of nulls");
                *nulls = static_cast<std::size_t>(count);
                return;
            }
            default:
                if (!MakesNode(tag)) RejectRecord(tag);
                slot = ReadNode(tag);
        }
    }

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    std::size_t slotsLeft;
    int depth = 0;
    Graph graph;
    std::unordered_map<std::int32_t, Value> nodes;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> classes;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::vector<Fixup> fixups;
};

}  // namespace

Graph Read(std::span<const std::uint8_t> bytes) {
    return StreamReader(bytes).Read();
}

}  // namespace nrbf
