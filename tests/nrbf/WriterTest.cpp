/*
 * Builds object graphs in memory, writes them, reads the bytes back and compares the two graphs.
 * EveryKindGraph supplies the broad case and SameGraph walks both graphs in step, while the
 * smaller tests pin single rules: shared classes and strings, classes with equal names, method
 * messages and refused graphs. Nodes belong to a Graph and point at each other, so a graph has to
 * outlive the references and values taken from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>

#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace {

using nrbf::Array;
using nrbf::BinaryType;
using nrbf::ClassInfo;
using nrbf::Object;
using nrbf::Primitive;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;
using nrbf::Value;

// Compares two graphs node by node, following shared nodes and cycles once.
class SameGraph {
public:
    // The kinds are compared first, so each std::get on b below finds the kind that a holds. Null
    // has no branch because equal kinds already settle it. A failed ASSERT leaves only this call;
    // the callers further up carry on with their next value.
    void Expect(const Value& a, const Value& b) {
        ASSERT_EQ(a.index(), b.index());
        if (const auto* primitive = std::get_if<Primitive>(&a)) {
            EXPECT_EQ(*primitive, std::get<Primitive>(b));
        } else if (const auto* string = std::get_if<nrbf::String*>(&a)) {
            // Strings are compared by text and skip Visited, because writing may merge equal
            // strings: the separate "zombie" nodes of EveryKindGraph come back as one.
            EXPECT_EQ((*string)->text, std::get<nrbf::String*>(b)->text);
        } else if (const auto* object = std::get_if<Object*>(&a)) {
            // The pair has to be recorded before going into the members. In a cycle such as first,
            // second, first, the walk would otherwise never end.
            if (Visited(*object, std::get<Object*>(b))) return;
            const Object& other = *std::get<Object*>(b);
            // Compares the class descriptions by content, since the graph read back has built its
            // own ClassInfo.
            EXPECT_EQ(*(*object)->type, *other.type);
            // Fatal, because the loop indexes both lists by the size of one.
            ASSERT_EQ((*object)->values.size(), other.values.size());
            for (std::size_t i = 0; i < other.values.size(); ++i) {
                Expect((*object)->values[i], other.values[i]);
            }
        } else if (const auto* array = std::get_if<Array*>(&a)) {
            if (Visited(*array, std::get<Array*>(b))) return;
            const Array& other = *std::get<Array*>(b);
            EXPECT_EQ((*array)->shape, other.shape);
            EXPECT_EQ((*array)->lengths, other.lengths);
            EXPECT_EQ((*array)->lowerBounds, other.lowerBounds);
            EXPECT_EQ((*array)->elementType, other.elementType);
            ASSERT_EQ((*array)->elements.size(), other.elements.size());
            for (std::size_t i = 0; i < other.elements.size(); ++i) {
                Expect((*array)->elements[i], other.elements[i]);
            }
        }
    }

private:
    // Returns true when node a was met before. emplace leaves an existing entry alone, so
    // found->second is the partner from the first meeting; if a now stands opposite a different b,
    // the sharing was lost on the way and the test fails. For a new pair the check compares b with
    // itself and passes.
    bool Visited(const void* a, const void* b) {
        const auto [found, added] = pairs.emplace(a, b);
        EXPECT_EQ(found->second, b) << "a node is shared in one graph but not in the other";
        return !added;
    }

    std::map<const void*, const void*> pairs;
};

// The trailing underscore keeps the helper apart from nrbf::Primitive, which is already in scope
// under the plain name.
TypeInfo Primitive_(PrimitiveType type) {
    return {BinaryType::Primitive, type};
}

// A graph with every primitive, a system class, a class used twice, a cycle, strings shared and
// repeated, and an array of every kind and shape, nulls in runs of 1, 3 and 300 among them.
nrbf::Graph EveryKindGraph() {
    nrbf::Graph graph;
    // The 26 names and 26 types run in parallel, and fill below gives its values in the same
    // order. The tests reach members by position: 15 is "name", 16 "again", 18 "next", and 19 to
    // 25 run from "pair" to "grid". A member inserted in the middle shifts all of these, here and
    // in the tests.
    auto thing = std::make_shared<ClassInfo>(ClassInfo{
        "Thing",
        "Lib, Version=1.0.0.0",
        {"flag", "byte", "sb",   "i16",  "u16",  "i32",    "u32",  "i64",   "u64",
         "f32",  "dbl",  "ch",   "dec",  "date", "span",   "name", "again", "boxed",
         "next", "pair", "ints", "strs", "objs", "things", "jag",  "grid"},
        {Primitive_(PrimitiveType::Boolean),
         Primitive_(PrimitiveType::Byte),
         Primitive_(PrimitiveType::SByte),
         Primitive_(PrimitiveType::Int16),
         Primitive_(PrimitiveType::UInt16),
         Primitive_(PrimitiveType::Int32),
         Primitive_(PrimitiveType::UInt32),
         Primitive_(PrimitiveType::Int64),
         Primitive_(PrimitiveType::UInt64),
         Primitive_(PrimitiveType::Single),
         Primitive_(PrimitiveType::Double),
         Primitive_(PrimitiveType::Char),
         Primitive_(PrimitiveType::Decimal),
         Primitive_(PrimitiveType::DateTime),
         Primitive_(PrimitiveType::TimeSpan),
         {BinaryType::String},
         {BinaryType::String},
         {BinaryType::Object},
         {BinaryType::Class, {}, "Thing", "Lib, Version=1.0.0.0"},
         {BinaryType::SystemClass, {}, "System.Pair"},
         {BinaryType::PrimitiveArray, PrimitiveType::Int32},
         {BinaryType::StringArray},
         {BinaryType::ObjectArray},
         {BinaryType::Class, {}, "Thing[]", "Lib, Version=1.0.0.0"},
         {BinaryType::Object},
         {BinaryType::Object}},
    });
    auto pair = std::make_shared<ClassInfo>(ClassInfo{
        "System.Pair", "", {"a", "b"}, {Primitive_(PrimitiveType::Int32), {BinaryType::Object}}});

    // These references are kept while many more nodes are added, so the graph must not move a node
    // once it has handed it out.
    Object& first = graph.AddObject(thing);
    Object& second = graph.AddObject(thing);
    nrbf::String& zombie = graph.AddString("zombie Зомби");
    // Replaces all 26 values at once. Each call adds a string node of its own for "again", equal
    // in text to zombie but a different node, which gives the writer equal strings to merge.
    auto fill = [&](Object& object, std::int32_t n, Object* next) {
        // Many numbers sit where a wrong width or sign would show: 200 does not fit a signed byte,
        // 60000 a signed 16-bit number, 4000000000 a signed 32-bit one, and 1 << 63 a signed
        // 64-bit one. The decimal is the largest that .NET's type holds. "boxed" puts a primitive
        // into a member declared as Object. The seven closing nulls are placeholders that the
        // lines below partly overwrite.
        object.values = {Primitive{true},
                         Primitive{std::uint8_t{200}},
                         Primitive{std::int8_t{-100}},
                         Primitive{std::int16_t{-30000}},
                         Primitive{std::uint16_t{60000}},
                         Primitive{n},
                         Primitive{std::uint32_t{4000000000U}},
                         Primitive{std::int64_t{-1} << 50},
                         Primitive{std::uint64_t{1} << 63},
                         Primitive{0.1f},
                         Primitive{-2.75},
                         Primitive{nrbf::Char{u'僵'}},
                         Primitive{nrbf::Decimal{"79228162514264337593543950335"}},
                         Primitive{nrbf::DateTime{639028224000000000, 2}},
                         Primitive{nrbf::TimeSpan{-1}},
                         &zombie,
                         &graph.AddString("zombie Зомби"),
                         Primitive{std::int64_t{n}},
                         next != nullptr ? Value{next} : Value{nrbf::Null{}},
                         nrbf::Null{},
                         nrbf::Null{},
                         nrbf::Null{},
                         nrbf::Null{},
                         nrbf::Null{},
                         nrbf::Null{},
                         nrbf::Null{}};
    };
    fill(first, 1, &second);
    fill(second, 2, &first);  // a cycle

    // Points back at first, which makes a second cycle, this time through a class without a
    // library name.
    Object& pairObject = graph.AddObject(pair);
    pairObject.values = {Primitive{std::int32_t{7}}, &first};
    first.values[19] = &pairObject;

    // This one array is reached three ways: as a member of first, as an element of objects and as
    // a row of jagged. It has to come back as a single node.
    Array& ints = graph.AddArray(Primitive_(PrimitiveType::Int32), 3);
    ints.elements = {Primitive{std::int32_t{1}}, Primitive{std::int32_t{-2}},
                     Primitive{std::int32_t{3}}};
    first.values[20] = &ints;

    // Only slots 0, 2, 6 and 305 are filled. That leaves gaps of one (slot 1), three (slots 3 to
    // 5) and 298 (slots 7 to 304), the last too long for a count held in one byte.
    Array& strings = graph.AddArray({BinaryType::String}, 306);
    strings.elements[0] = &zombie;
    strings.elements[2] = &graph.AddString("");
    strings.elements[6] = &graph.AddString("z1");
    strings.elements[305] = &zombie;
    first.values[21] = &strings;

    Array& objects = graph.AddArray({BinaryType::Object}, 4);
    // Mixes an object, a boxed float, a null and another array in one list. The four elements
    // match the length given to AddArray, which matters because they replace the whole list.
    objects.elements = {&second, Primitive{2.5f}, nrbf::Null{}, &ints};
    first.values[22] = &objects;
    // Since objects also holds second, this closes a cycle that runs through an array.
    second.values[22] = &objects;  // shared

    // The element type names the class itself, "Thing", while the member that holds the array is
    // declared as "Thing[]".
    Array& things = graph.AddArray({BinaryType::Class, {}, "Thing", "Lib, Version=1.0.0.0"}, 2);
    things.elements = {&second, &first};
    first.values[23] = &things;

    // One dimension of length 2 whose elements are arrays themselves: ints and a null row.
    Array& jagged = graph.AddArray(Array{nrbf::ArrayShape::Jagged,
                                         {2},
                                         {},
                                         {BinaryType::PrimitiveArray, PrimitiveType::Int32},
                                         {&ints, nrbf::Null{}}});
    first.values[24] = &jagged;

    // Two by two, so four elements. The lower bounds 1 and -3 make the valid indexes 1 to 2 and -3
    // to -2, which covers a negative bound.
    Array& grid =
        graph.AddArray(Array{nrbf::ArrayShape::RectangularOffset,
                             {2, 2},
                             {1, -3},
                             Primitive_(PrimitiveType::Double),
                             {Primitive{0.0}, Primitive{1.0}, Primitive{2.0}, Primitive{3.0}}});
    first.values[25] = &grid;

    graph.root = &first;
    return graph;
}

TEST(Writer, WritesWhatReadsBackAsTheSameGraph) {
    const nrbf::Graph graph = EveryKindGraph();
    const std::vector<std::uint8_t> bytes = nrbf::Write(graph);
    const nrbf::Graph read = nrbf::Read(bytes);
    // Starting at the roots is enough, because every node of EveryKindGraph can be reached from
    // first.
    SameGraph().Expect(graph.root, read.root);
    // Written again, the graph read gives the very same bytes.
    EXPECT_EQ(nrbf::Write(read), bytes);
}

TEST(Writer, DescribesAClassOnceAndSharesEqualStrings) {
    const nrbf::Graph read = nrbf::Read(nrbf::Write(EveryKindGraph()));
    const Object& first = *std::get<Object*>(read.root);
    const Object& second = *std::get<Object*>(first.values[18]);
    // Compares pointers, not contents: both objects must share one ClassInfo after reading.
    EXPECT_EQ(first.type, second.type);
    // Again a comparison of pointers. In the source graph these were two nodes, zombie and the
    // copy that fill added for second, so one node here means the writer merged them by text.
    EXPECT_EQ(std::get<nrbf::String*>(first.values[15]),
              std::get<nrbf::String*>(second.values[16]));
}

// Both classes are called "A" but have different members. The chain runs one, two, one: a writer
// that looked up class descriptions by name alone would give second the layout of first, or third
// the layout of second.
TEST(Writer, KeepsApartClassesThatShareAName) {
    nrbf::Graph graph;
    auto one = std::make_shared<ClassInfo>(ClassInfo{"A", "", {"m"}, {{BinaryType::Object}}});
    auto two = std::make_shared<ClassInfo>(
        ClassInfo{"A", "", {"n", "m"}, {{BinaryType::String}, {BinaryType::Object}}});
    Object& first = graph.AddObject(one);
    Object& second = graph.AddObject(two);
    Object& third = graph.AddObject(one);
    first.values[0] = &second;
    second.values[1] = &third;
    graph.root = &first;
    const nrbf::Graph read = nrbf::Read(nrbf::Write(graph));
    SameGraph().Expect(graph.root, read.root);
}

TEST(Writer, WritesMethodMessagesAndTheirCallArrays) {
    using nrbf::MethodMessage;
    nrbf::Graph call;
    // The string argument is added to call while its message is being built, so it belongs to the
    // same graph as the message that points to it.
    call.message = MethodMessage{.kind = MethodMessage::Kind::Call,
                                 .flags = MethodMessage::ArgsInline | MethodMessage::ContextInline,
                                 .methodName = "Repair",
                                 .typeName = "Wall",
                                 .callContext = "ctx",
                                 .args = {Primitive{2.5f}, &call.AddString("x"), nrbf::Null{}}};
    const nrbf::Graph readCall = nrbf::Read(nrbf::Write(call));
    ASSERT_TRUE(readCall.message.has_value());
    EXPECT_EQ(readCall.message->methodName, "Repair");
    EXPECT_EQ(readCall.message->typeName, "Wall");
    EXPECT_EQ(readCall.message->callContext, "ctx");
    // Fatal, because the next lines index the list. The null argument is not looked at singly; the
    // comparison of bytes at the end also takes it in.
    ASSERT_EQ(readCall.message->args.size(), 3u);
    EXPECT_EQ(std::get<Primitive>(readCall.message->args[0]), Primitive{2.5f});
    EXPECT_EQ(std::get<nrbf::String*>(readCall.message->args[1])->text, "x");
    EXPECT_EQ(nrbf::Write(readCall), nrbf::Write(call));

    nrbf::Graph reply;
    // Here the return value travels inside the message, while the arguments go into a separate
    // array that serves as the root of the graph.
    reply.message = MethodMessage{.kind = MethodMessage::Kind::Return,
                                  .flags = MethodMessage::ReturnValueInline |
                                           MethodMessage::ArgsInArray | MethodMessage::NoContext,
                                  .returnValue = Primitive{std::int64_t{-3}}};
    // The array holds one element, the output argument, and is declared as Object so that it can
    // carry a value of any kind.
    Array& callArray = reply.AddArray(TypeInfo{BinaryType::Object}, 1);
    callArray.elements[0] = &reply.AddString("out");
    reply.root = &callArray;
    const nrbf::Graph readReply = nrbf::Read(nrbf::Write(reply));
    ASSERT_TRUE(readReply.message.has_value());
    EXPECT_EQ(readReply.message->flags, reply.message->flags);
    EXPECT_EQ(std::get<Primitive>(readReply.message->returnValue), Primitive{std::int64_t{-3}});
    SameGraph().Expect(reply.root, readReply.root);

    // Uses the same reply again with its flags unchanged, so the missing array is the one thing
    // that differs from the write that worked.
    reply.root = nrbf::Null{};  // the flags promise a call array
    EXPECT_THROW(nrbf::Write(reply), std::invalid_argument);
}

TEST(Writer, RefusesGraphsItCannotWrite) {
    // A root that is a bare string, with no message around it, is refused.
    nrbf::Graph stringRoot;
    stringRoot.root = &stringRoot.AddString("x");
    EXPECT_THROW(nrbf::Write(stringRoot), std::invalid_argument);

    nrbf::Graph mismatch;
    auto type =
        std::make_shared<ClassInfo>(ClassInfo{"A", "", {"m"}, {Primitive_(PrimitiveType::Int32)}});
    Object& object = mismatch.AddObject(type);
    // The member is declared Int32 but holds a float. Write has to notice, since the bytes of a
    // primitive member carry no type of their own and would be read back as an integer.
    object.values[0] = Primitive{1.5f};
    mismatch.root = &object;
    EXPECT_THROW(nrbf::Write(mismatch), std::invalid_argument);

    // Puts the first object right again, so that the next throw can come only from the array.
    object.values[0] = Primitive{std::int32_t{1}};
    type = std::make_shared<ClassInfo>(ClassInfo{"B", "", {"m"}, {{BinaryType::Object}}});
    Object& holder = mismatch.AddObject(type);
    Array& array = mismatch.AddArray(Primitive_(PrimitiveType::Int32), 2);
    // The array was made with two elements but now claims three. Written like that, a reader would
    // take the bytes that follow as the third element.
    array.lengths = {3};
    holder.values[0] = &array;
    mismatch.root = &holder;
    EXPECT_THROW(nrbf::Write(mismatch), std::invalid_argument);
}

}  // namespace
