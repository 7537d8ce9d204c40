#pragma once

#include <cstdint>
#include <deque>
#include <memory>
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

private:
    std::deque<String> strings;
    std::deque<Object> objects;
    std::deque<Array> arrays;
};

}  // namespace nrbf
