/*
 * Feeds nrbf::Read with streams put together byte by byte and checks the graph or the error that
 * comes out. One large stream covers the record types of an object graph, two small ones cover
 * method messages, and a table of broken streams covers the errors. Objects, strings and arrays
 * appear in the graph as pointers, so shared objects and cycles are checked by comparing
 * addresses. StreamBytes writes what it is told, valid or not, which lets the same helper build
 * both sorts of stream.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "StreamBytes.h"
#include "nrbf/DecodeError.h"
#include "nrbf/Reader.h"

namespace {

using nrbf::Array;
using nrbf::BinaryType;
using nrbf::Object;
using nrbf::Primitive;
using nrbf::PrimitiveType;
using nrbf::String;
using nrbf::Value;
using nrbf_test::StreamBytes;

// Both std::get calls throw if the variant holds something else, so a check through this also
// proves the exact type: an int read as a 16-bit number would fail, not convert.
template <class T>
T PrimitiveOf(const Value& value) {
    return std::get<T>(std::get<Primitive>(value));
}

// One stream with every record type that an object graph may hold, each member type, each
// primitive and each array shape, plus forward references, a cycle and bytes after the end.
std::vector<std::uint8_t> EveryRecordStream() {
    // The header names object 1 as the root, and library 2 must be defined before the classes that
    // cite it.
    StreamBytes s;
    s.Header(1).Library(2, "Lib");
    s.ClassHead(5, 1, "Thing",
                {"flag", "byte",  "ch",   "dec",  "dbl",  "i16", "i32",  "i64",   "sb",
                 "f32",  "span",  "date", "u16",  "u32",  "u64", "name", "boxed", "point",
                 "self", "other", "ints", "objs", "strs", "jag", "grid", "loose", "shared"});
    // One type code for each of the 27 names above, in the same order: fifteen zeros for the
    // primitives, then twelve for the held members. A member added to the list needs its code at
    // the same place here.
    s.Raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 7, 5, 6, 2, 2, 2, 1});
    // Details for the type codes, again in member order: first which primitive each of the fifteen
    // is. Number 4 is skipped because it is no primitive type; the hostile table expects it to be
    // refused.
    s.Raw({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    s.Text("Point").Text("Thing").I32(2).Text("Loose").I32(2).U8(8);
    // The library of "Thing" itself, which comes after all the details of its members.
    s.I32(2);
    // The primitive members, stored raw.
    s.U8(1).U8(0xFE).Raw({0xC3, 0xA9}).Text("-12.50").F64(2.5);
    // Signed 16-bit -2 is written through its unsigned pattern, as the bytes FE FF.
    s.Unsigned(static_cast<std::uint16_t>(-2), 2).I32(-7).I64(std::int64_t{1} << 40).U8(0xFF);
    // The date packs two fields into 64 bits: the kind, here 2, in the top two bits and the ticks
    // in the 62 below.
    s.F32(0.5f).I64(600000000).Unsigned(639028224000000000ULL | (2ULL << 62), 8);
    s.Unsigned(65535, 2).Unsigned(4000000000U, 4).Unsigned(~0ULL, 8);
    // The held members.
    s.String(3, "zombie");
    s.U8(8).U8(8).I32(42);                                                         // boxed int
    // "Point" declares no member types, so each coordinate carries its own type code before its
    // value.
    s.ClassHead(2, 4, "Point", {"x", "y"}).U8(8).U8(8).I32(3).U8(8).U8(8).I32(4);  // inline struct
    // Reference 1 closes a cycle to the root, which is still being read. The others name objects
    // that come later, so the reader has to fill these members in afterwards.
    s.Reference(1).Reference(20).Reference(5).Reference(6).Reference(7).Reference(8).Reference(9);
    s.ClassHead(3, 10, "Loose", {"a"}).I32(2).Null();  // inline, untyped
    s.Reference(3);
    // The records held by reference, after their holder.
    s.U8(1).I32(20).I32(10).String(21, "again");  // same class as "Loose"
    s.U8(15).I32(5).I32(3).U8(8).I32(1).I32(2).I32(3);
    // Five elements from three records: the root, a run of three nulls and a boxed 1.5.
    s.U8(16).I32(6).I32(5).Reference(1).U8(13).U8(3).U8(8).U8(6).F64(1.5);
    // A run of nulls again, this time with its count in four bytes instead of one. The four
    // elements are "a", null, "a" by reference and the null of the run.
    s.U8(17).I32(7).I32(4).String(11, "a").Null().Reference(11).U8(14).I32(1);
    s.U8(7).I32(8).U8(1).I32(1).I32(2).U8(7).U8(8).Reference(12).Null();  // jagged int[][]
    s.U8(15).I32(12).I32(1).U8(8).I32(9);
    // Two lengths, 2 and 3, then two lower bounds, 1 and -1, then the element type.
    s.U8(7).I32(9).U8(5).I32(2).I32(2).I32(3).I32(1).I32(-1).U8(0).U8(7);  // short[1.., -1..]
    // 2 times 3 elements, stored as one flat list.
    for (int i = 0; i < 6; ++i) s.Unsigned(static_cast<std::uint16_t>(i), 2);
    // Nothing refers to object 13. It is there so that an array of a named class is read too.
    s.U8(7).I32(13).U8(0).I32(1).I32(1).U8(4).Text("Loose").I32(2).Reference(20);
    // The two bytes after the end record must be left alone and cause no error.
    s.End().Raw({0xDE, 0xAD});
    return s.bytes;
}

TEST(Reader, ReadsEveryRecordTypeIntoOneGraph) {
    const nrbf::Graph graph = nrbf::Read(EveryRecordStream());
    const Object& root = *std::get<Object*>(graph.root);
    EXPECT_EQ(root.type->name, "Thing");
    EXPECT_EQ(root.type->library, "Lib");
    // Looks a member up by name and dereferences the result at once, so it may be given only names
    // that the stream declares.
    auto member = [&root](const char* name) -> const Value& { return *root.Member(name); };

    EXPECT_TRUE(PrimitiveOf<bool>(member("flag")));
    EXPECT_EQ(PrimitiveOf<std::uint8_t>(member("byte")), 0xFE);
    // The two bytes C3 A9 are one character in UTF-8 and become one UTF-16 unit.
    EXPECT_EQ(PrimitiveOf<nrbf::Char>(member("ch")).unit, u'é');
    // Decimals stay text, which keeps the final zero that a conversion to a number would lose.
    EXPECT_EQ(PrimitiveOf<nrbf::Decimal>(member("dec")).text, "-12.50");
    EXPECT_EQ(PrimitiveOf<double>(member("dbl")), 2.5);
    EXPECT_EQ(PrimitiveOf<std::int16_t>(member("i16")), -2);
    EXPECT_EQ(PrimitiveOf<std::int32_t>(member("i32")), -7);
    EXPECT_EQ(PrimitiveOf<std::int64_t>(member("i64")), std::int64_t{1} << 40);
    EXPECT_EQ(PrimitiveOf<std::int8_t>(member("sb")), -1);
    EXPECT_EQ(PrimitiveOf<float>(member("f32")), 0.5f);
    EXPECT_EQ(PrimitiveOf<nrbf::TimeSpan>(member("span")).ticks, 600000000);
    EXPECT_EQ(PrimitiveOf<nrbf::DateTime>(member("date")), (nrbf::DateTime{639028224000000000, 2}));
    EXPECT_EQ(PrimitiveOf<std::uint16_t>(member("u16")), 65535);
    EXPECT_EQ(PrimitiveOf<std::uint32_t>(member("u32")), 4000000000U);
    EXPECT_EQ(PrimitiveOf<std::uint64_t>(member("u64")), std::numeric_limits<std::uint64_t>::max());

    const String* name = std::get<String*>(member("name"));
    EXPECT_EQ(name->text, "zombie");
    // Compares pointers: an equal copy of the text would not do.
    EXPECT_EQ(std::get<String*>(member("shared")), name);
    EXPECT_EQ(PrimitiveOf<std::int32_t>(member("boxed")), 42);

    const Object& point = *std::get<Object*>(member("point"));
    EXPECT_EQ(point.type->name, "Point");
    EXPECT_EQ(point.type->library, "");
    // A class without type information reports its members as plain objects.
    EXPECT_EQ(point.type->memberTypes[0].kind, BinaryType::Object);
    EXPECT_EQ(PrimitiveOf<std::int32_t>(*point.Member("y")), 4);

    EXPECT_EQ(std::get<Object*>(member("self")), &root);
    const Object& loose = *std::get<Object*>(member("loose"));
    const Object& other = *std::get<Object*>(member("other"));
    // Both objects point to one class description, since the second record only cited the first.
    EXPECT_EQ(other.type, loose.type);
    EXPECT_EQ(loose.type->library, "Lib");
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(loose.values[0]));
    EXPECT_EQ(std::get<String*>(other.values[0])->text, "again");

    const Array& ints = *std::get<Array*>(member("ints"));
    ASSERT_EQ(ints.elements.size(), 3u);
    EXPECT_EQ(PrimitiveOf<std::int32_t>(ints.elements[2]), 3);

    const Array& objects = *std::get<Array*>(member("objs"));
    ASSERT_EQ(objects.elements.size(), 5u);
    EXPECT_EQ(std::get<Object*>(objects.elements[0]), &root);
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(objects.elements[3]));
    // The run of nulls has been spread out over indices 1 to 3, which puts the boxed value at 4.
    EXPECT_EQ(PrimitiveOf<double>(objects.elements[4]), 1.5);

    const Array& strings = *std::get<Array*>(member("strs"));
    ASSERT_EQ(strings.elements.size(), 4u);
    EXPECT_EQ(std::get<String*>(strings.elements[0]), std::get<String*>(strings.elements[2]));
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(strings.elements[3]));

    const Array& jagged = *std::get<Array*>(member("jag"));
    EXPECT_EQ(jagged.shape, nrbf::ArrayShape::Jagged);
    EXPECT_EQ(jagged.elementType.kind, BinaryType::PrimitiveArray);
    EXPECT_EQ(PrimitiveOf<std::int32_t>(std::get<Array*>(jagged.elements[0])->elements[0]), 9);

    const Array& grid = *std::get<Array*>(member("grid"));
    EXPECT_EQ(grid.shape, nrbf::ArrayShape::RectangularOffset);
    EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid.lowerBounds, (std::vector<std::int32_t>{1, -1}));
    // Elements are held flat whatever the shape, so index 5 is the last of the six; the lower
    // bounds do not shift it.
    EXPECT_EQ(PrimitiveOf<std::int16_t>(grid.elements[5]), 5);
}

// A remote call's message: the parts it holds inline, and its call array as the root.
TEST(Reader, ReadsMethodCallsAndReturnsWithTheirCallArrays) {
    StreamBytes call;
    // Arguments and context inline: an int, a string and a null.
    call.Header(0).U8(21).I32(0x22).U8(18).Text("Repair").U8(18).Text("Wall, Lib");
    // The count of three, then a type code before each argument; the null is its code alone, with
    // no value after it.
    call.U8(18).Text("ctx").I32(3).U8(8).I32(-7).U8(18).Text("x").U8(17).End();
    const nrbf::Graph first = nrbf::Read(call.bytes);
    ASSERT_TRUE(first.message.has_value());
    const nrbf::MethodMessage& message = *first.message;
    EXPECT_EQ(message.kind, nrbf::MethodMessage::Kind::Call);
    EXPECT_EQ(message.methodName, "Repair");
    EXPECT_EQ(message.typeName, "Wall, Lib");
    EXPECT_EQ(message.callContext, "ctx");
    ASSERT_EQ(message.args.size(), 3u);
    EXPECT_EQ(PrimitiveOf<std::int32_t>(message.args[0]), -7);
    EXPECT_EQ(std::get<String*>(message.args[1])->text, "x");
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(message.args[2]));
    // With everything inline there is no call array, and the root stays null.
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(first.root));

    StreamBytes reply;
    // A return value inline, the arguments in the call array that follows.
    reply.Header(1).U8(22).I32(0x818).U8(6).Raw({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
    // The array has the id that the header gives as root, which is how it becomes both call array
    // and root.
    reply.U8(16).I32(1).I32(2).String(2, "out").U8(10).End();
    const nrbf::Graph second = nrbf::Read(reply.bytes);
    ASSERT_TRUE(second.message.has_value());
    EXPECT_EQ(second.message->kind, nrbf::MethodMessage::Kind::Return);
    EXPECT_EQ(PrimitiveOf<double>(second.message->returnValue), 1.5);
    const Array& callArray = *std::get<Array*>(second.root);
    ASSERT_EQ(callArray.elements.size(), 2u);
    EXPECT_EQ(std::get<String*>(callArray.elements[0])->text, "out");
}

TEST(Reader, ReplacesIllFormedUtf8InTexts) {
    StreamBytes s;
    // C3 announces a second byte but "(" cannot be one, so only C3 is replaced and the bracket
    // survives. FF is never valid in UTF-8. Each becomes EF BF BD, the replacement character
    // U+FFFD.
    s.Header(1).U8(6).I32(1).Text("ok\xC3(\xFF").End();
    const nrbf::Graph graph = nrbf::Read(s.bytes);
    EXPECT_EQ(std::get<String*>(graph.root)->text, "ok\xEF\xBF\xBD(\xEF\xBF\xBD");
}

// One broken stream and the error it must cause. The name only labels a failure, while the reason
// is searched for in the error's text, so it may be a part of it.
struct HostileCase {
    const char* name;
    const char* reason;  // what the error must say
    std::vector<std::uint8_t> bytes;
};

std::vector<HostileCase> HostileCases() {
    // Runs a builder on a fresh stream and returns the bytes, so that each case fits into the
    // table as one expression.
    auto stream = [](auto build) {
        StreamBytes s;
        build(s);
        return s.bytes;
    };
    // A class "A" with one member "m" declared object, whose value follows.
    auto holder = [](StreamBytes& s) { s.Header(1).ClassHead(4, 1, "A", {"m"}).U8(2); };
    return {
        {"empty", "the stream ends early", {}},
        {"no header", "the stream does not start with a header",
         stream([](StreamBytes& s) { s.String(1, "x").End(); })},
        {"no end record", "the stream ends early",
         stream([](StreamBytes& s) { s.Header(1).String(1, "x"); })},
        {"wrong version", "unsupported format version",
         stream([](StreamBytes& s) { s.U8(0).I32(1).I32(-1).I32(2).I32(0).End(); })},
        {"string longer than the stream", "the stream ends early", stream([](StreamBytes& s) {
             // Seven bits of length per byte give 0x7FFFFFFF, the largest positive 32-bit number:
             // a legal length with no text behind it.
             s.Header(1).U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07});
         })},
        {"string length of six bytes", "string length out of range", stream([](StreamBytes& s) {
             // The top bit of the fifth byte asks for a sixth, more than a 32-bit length can need.
             s.Header(1).U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0});
         })},
        {"huge member count", "the stream ends early",
         stream([](StreamBytes& s) { s.Header(1).U8(4).I32(1).Text("A").I32(0x7FFFFFFF).End(); })},
        {"huge primitive array", "the stream ends early",
         stream([](StreamBytes& s) { s.Header(1).U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End(); })},
        {"huge object array of nulls", "the graph holds more members and elements than allowed",
         stream([](StreamBytes& s) {
             // A handful of bytes claims about a billion elements and a single run of nulls fills
             // them all. The stream never runs short, so only a limit on the total can stop this.
             s.Header(1).U8(16).I32(1).I32(0x40000000).U8(14).I32(0x40000000).End();
         })},
        {"rectangular array whose size overflows",
         "the graph holds more members and elements than allowed", stream([](StreamBytes& s) {
             s.Header(1).U8(7).I32(1).U8(2).I32(3);
             // The product of the three lengths is near 2 to the 93rd and does not fit 64 bits.
             // The limit must hold without trusting a product that has wrapped around.
             s.I32(0x7FFFFFFF).I32(0x7FFFFFFF).I32(0x7FFFFFFF).U8(2).End();
         })},
        {"array rank out of range", "bad array rank",
         stream([](StreamBytes& s) { s.Header(1).U8(7).I32(1).U8(2).I32(33).End(); })},
        {"negative array length", "negative length",
         stream([](StreamBytes& s) { s.Header(1).U8(16).I32(1).I32(-1).End(); })},
        {"nulls past the end of their array", "a run of nulls passes the end of its array",
         stream([](StreamBytes& s) { s.Header(1).U8(16).I32(1).I32(2).U8(13).U8(3).End(); })},
        {"empty run of nulls", "an empty run of nulls",
         stream([](StreamBytes& s) { s.Header(1).U8(16).I32(1).I32(2).U8(13).U8(0).End(); })},
        {"run of nulls as a member", "a run of nulls outside an array", stream([&](StreamBytes& s) {
             holder(s);
             s.U8(13).U8(2).End();
         })},
        {"nesting without end", "records nest too deeply", stream([](StreamBytes& s) {
             s.Header(1);
             // Each object opens inside the member of the one before. The error has to come from a
             // depth limit, before the recursion or the missing end of the stream is met.
             for (int i = 1; i <= 10000; ++i) s.ClassHead(4, i, "A", {"m"}).U8(2);
         })},
        {"reference to an undefined object", "reference to undefined object 7",
         stream([&](StreamBytes& s) {
             // A reference may point forward, so a missing object is certain only once the stream
             // has ended.
             holder(s);
             s.Reference(7).End();
         })},
        {"root that is never defined", "reference to undefined object 9",
         stream([](StreamBytes& s) { s.Header(9).String(1, "x").End(); })},
        {"object id used twice", "object id 1 used twice", stream([&](StreamBytes& s) {
             // The member's string claims id 1, which its own holder already has.
             holder(s);
             s.String(1, "again").End();
         })},
        {"class of an undefined library", "undefined library 5",
         stream([](StreamBytes& s) { s.Header(1).ClassHead(3, 1, "A", {}).I32(5).End(); })},
        {"object of an undefined class", "object refers to an undefined class",
         stream([](StreamBytes& s) { s.Header(1).U8(1).I32(1).I32(4).End(); })},
        {"unknown member type", "unknown member type 8",
         stream([](StreamBytes& s) { s.Header(1).ClassHead(4, 1, "A", {"m"}).U8(8); })},
        {"unknown primitive type", "unknown primitive type 4", stream([](StreamBytes& s) {
             s.Header(1).ClassHead(4, 1, "A", {"m"}).U8(0).U8(4).U8(0).End();
         })},
        {"char outside one UTF-16 unit", "a char is not one UTF-16 unit",
         stream([](StreamBytes& s) {
             // A valid four-byte UTF-8 character, but one that needs two UTF-16 units, and a char
             // holds one.
             s.Header(1)
                 .ClassHead(4, 1, "A", {"m"})
                 .U8(0)
                 .U8(3)
                 .Raw({0xF0, 0x9F, 0x98, 0x80})
                 .End();
         })},
        {"decimal that is no number", "a decimal is not a number", stream([](StreamBytes& s) {
             // Exponents are not part of a decimal's text, though a general number parser would
             // accept this.
             s.Header(1).ClassHead(4, 1, "A", {"m"}).U8(0).U8(5).Text("1e5").End();
         })},
        {"unknown record type", "unexpected record type 19",
         stream([](StreamBytes& s) { s.Header(1).U8(19).End(); })},
        {"record type past the last", "unexpected record type 255",
         stream([](StreamBytes& s) { s.Header(1).U8(0xFF).End(); })},
        {"method name without its type code", "a method message's name is not a string",
         stream([](StreamBytes& s) { s.Header(0).U8(21).I32(0x12).Text("Do").End(); })},
        {"arguments both inline and in the call array", "contradicting method message flags",
         stream([](StreamBytes& s) { s.Header(0).U8(22).I32(0x0A).End(); })},
        {"method call with a return value", "a method call with a return value",
         stream([](StreamBytes& s) { s.Header(0).U8(21).I32(0x811).End(); })},
        {"unknown method flag", "unknown method message flags",
         stream([](StreamBytes& s) { s.Header(0).U8(22).I32(0x4000).End(); })},
        {"method message after the graph began", "a method message anywhere but first",
         stream([](StreamBytes& s) { s.Header(1).String(1, "x").U8(22).I32(0x211).End(); })},
        {"call array that is no array", "a method message's call array is not an array",
         stream([](StreamBytes& s) { s.Header(1).U8(22).I32(0x218).String(1, "x").End(); })},
        {"second header", "a second header",
         stream([](StreamBytes& s) { s.Header(1).Header(1).End(); })},
        {"value record at the top", "unexpected record type 9",
         stream([](StreamBytes& s) { s.Header(1).Reference(1).End(); })},
        {"end record as a member", "the end record comes before a value",
         stream([&](StreamBytes& s) {
             holder(s);
             s.End();
         })},
    };
}

TEST(Reader, RejectsHostileStreamsWithADecodeError) {
    for (const HostileCase& hostile : HostileCases()) {
        try {
            nrbf::Read(hostile.bytes);
            // Reached only if nothing was thrown. It does not end the test, so the remaining cases
            // still run.
            ADD_FAILURE() << hostile.name << " read without error";
        } catch (const nrbf::DecodeError& error) {
            // Searches instead of comparing, because the text also holds the byte position. An
            // exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string_view(error.what()).find(hostile.reason), std::string_view::npos)
                << hostile.name << ": " << error.what();
        }
    }
}

TEST(Reader, SaysWhatWasWrongAndWhere) {
    StreamBytes s;
    s.Header(1).U8(6).I32(1).Text("x").Reference(3);
    try {
        nrbf::Read(s.bytes);
        FAIL() << "read a stream with a reference at the top";
    } catch (const nrbf::DecodeError& error) {
        // The header takes 17 bytes and the string record 7, so the bad record type is the 25th
        // byte. The position counts the bytes read so far, the offending one included.
        EXPECT_STREQ(error.what(), "unexpected record type 9 (at byte 25)");
    }
}

TEST(Reader, ReadsDeepButBoundedNesting) {
    // Inline records a few levels deep are ordinary (a struct inside a struct).
    StreamBytes s;
    s.Header(1);
    // Each object is the value of the member "m" of the one before, as in the hostile case of
    // 10000 levels, but ten must pass.
    for (int i = 1; i <= 10; ++i) s.ClassHead(4, i, "A", {"m"}).U8(2);
    s.Null().End();
    const nrbf::Graph graph = nrbf::Read(s.bytes);
    const Object* object = std::get<Object*>(graph.root);
    // Nine steps lead from object 1 to object 10, whose member holds the null.
    for (int i = 1; i < 10; ++i) object = std::get<Object*>(object->values[0]);
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(object->values[0]));
}

}  // namespace
