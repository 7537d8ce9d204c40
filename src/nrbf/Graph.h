#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "nrbf/Types.h"

namespace nrbf {

struct String;
struct Object;
struct Array;

struct Null {
    bool operator==(const Null&) const = default;
};

/// One member or element: null, a primitive, or a node of the graph. Nodes may be shared and may
/// form cycles, so whoever walks a graph bounds the walk.
using Value = std::variant<Null, Primitive, String*, Object*, Array*>;

/// A class as its record describes it. System classes (those of the base library) have an empty
/// library name. Records that carried no member types declare every member as an object.
struct ClassInfo {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes;

    bool operator==(const ClassInfo&) const = default;
};

struct String {
    std::string text;  // UTF-8
};

struct Object {
    std::shared_ptr<const ClassInfo> type;
    std::vector<Value> values;  // one per member, in the class's member order

    /// The first member of that name, or null when the class has none.
    const Value* Member(std::string_view name) const;
    Value* Member(std::string_view name);
};

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

struct Array {
    ArrayShape shape = ArrayShape::Single;
    std::vector<std::int32_t> lengths;      // one per dimension
    std::vector<std::int32_t> lowerBounds;  // one per dimension for the offset shapes, else empty
    TypeInfo elementType;
    std::vector<Value> elements;  // row-major
};

/// A remote method call or the return of one, which a stream may carry ahead of its graph. The
/// flags say which parts are written inline here and which the call array holds; the call array,
/// when there is one, is the graph's root, else the root is null.
struct MethodMessage {
    enum class Kind : std::uint8_t { Call, Return };
    enum Flag : std::int32_t {
        NoArgs = 0x1,
        ArgsInline = 0x2,
        ArgsIsArray = 0x4,
        ArgsInArray = 0x8,
        NoContext = 0x10,
        ContextInline = 0x20,
        ContextInArray = 0x40,
        MethodSignatureInArray = 0x80,
        PropertiesInArray = 0x100,
        NoReturnValue = 0x200,
        ReturnValueVoid = 0x400,
        ReturnValueInline = 0x800,
        ReturnValueInArray = 0x1000,
        ExceptionInArray = 0x2000,
        GenericMethod = 0x8000,
    };

    Kind kind = Kind::Call;
    std::int32_t flags = 0;
    std::string methodName;   // calls only
    std::string typeName;     // calls only
    std::string callContext;  // with ContextInline
    std::vector<Value> args;  // with ArgsInline: nulls, primitives and strings
    Value returnValue;        // returns with ReturnValueInline: a null, primitive or string

    /// Whether a call array follows the message.
    bool HasCallArray() const;
};

/// An object graph. It owns its nodes, which keep their addresses for the graph's life; values
/// point at them. A graph moves but does not copy.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    String& AddString(std::string text);
    Object& AddObject(std::shared_ptr<const ClassInfo> type);
    Array& AddArray(TypeInfo elementType, std::int32_t length);
    Array& AddArray(Array array);

    Value root;
    std::optional<MethodMessage> message;  // a remote call's message, when the stream is one

private:
    std::deque<String> strings;
    std::deque<Object> objects;
    std::deque<Array> arrays;
};

}  // namespace nrbf
