/*
 * Turns a `SaveData` into the bytes of an object graph and back, with the record table steering
 * both directions. For writing, `GraphBuilder` makes nodes for records, lists and texts, and the
 * nrbf writer serializes the finished graph. For reading, the nrbf reader yields a graph and
 * `Binder` copies values out of it, starting at the root. Overloads are picked at compile time
 * from the C++ member types, so stored type names are only checked and never decide what gets
 * made. Builder and binder each serve one call: the first gives its graph away, the second uses up
 * a memory budget.
 */
#include "game/save/SaveFile.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/save/SaveFields.h"
#include "nrbf/DecodeError.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace game {

namespace {

// The library that the save records belong to. Readers accept any name; writing the one stored
// files carry keeps our files like theirs.
const std::string kLibrary = "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The format's base library, which holds the generic list and the element types of lists.
const std::string kBaseLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Stops before the type arguments. Writing appends them, while reading compares only this prefix,
// so it accepts a list whatever library version its element type names.
constexpr std::string_view kListClass = "System.Collections.Generic.List`1";

// What the records and texts made from one file may take in memory at most. A file may share
// one list or text among many holders, and each holder gets its own copy.
constexpr std::size_t kMaxBytesMade = std::size_t{64} << 20;

// Text is an optional string and not an optional vector, so it does not count as a list.
template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {
    using Element = E;
};
// Whether a list may be null does not show in its declared type, so both kinds share one element
// lookup.
template <class E>
struct IsList<std::optional<std::vector<E>>> : std::true_type {
    using Element = E;
};

// The element type with its library, as it stands inside a list's class name. Integers, texts and
// records are supported; a list of floats would fail to compile at `Record<E>::name`.
template <class E>
std::string ElementTypeName() {
    if constexpr (std::is_same_v<E, std::int32_t>) {
        return "System.Int32, " + kBaseLibrary;
    } else if constexpr (std::is_same_v<E, Text>) {
        return "System.String, " + kBaseLibrary;
    } else {
        return std::string(Record<E>::name) + ", " + kLibrary;
    }
}

// For quests this gives the list class followed by `[[QuestSaveData, GameScripts, ...]]`. The
// outer brackets hold the argument list, and the inner ones keep the commas of one argument
// together.
template <class E>
std::string ListClassName() {
    return std::string(kListClass) + "[[" + ElementTypeName<E>() + "]]";
}

// How a list's `_items` member is declared, and the elements of that array.
template <class E>
nrbf::TypeInfo ItemsType() {
    if constexpr (std::is_same_v<E, std::int32_t>) {
        return {nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Int32};
    } else if constexpr (std::is_same_v<E, Text>) {
        return {nrbf::BinaryType::StringArray};
    } else {
        // Integer and string arrays have type tags of their own in the format; an array of records
        // is declared as a class whose name ends in `[]`.
        return {nrbf::BinaryType::Class, {}, std::string(Record<E>::name) + "[]", kLibrary};
    }
}

// Describes one element where `ItemsType` describes the whole array: an integer is `Primitive`
// here and `PrimitiveArray` there. The two must cover the same cases.
template <class E>
nrbf::TypeInfo ElementType() {
    if constexpr (std::is_same_v<E, std::int32_t>) {
        return {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32};
    } else if constexpr (std::is_same_v<E, Text>) {
        return {nrbf::BinaryType::String};
    } else {
        return {nrbf::BinaryType::Class, {}, std::string(Record<E>::name), kLibrary};
    }
}

// The type declared for a member in its class description. It has to agree with the kind of value
// that `Make` produces for the same C++ type, because the two are stored separately.
template <class T>
nrbf::TypeInfo MemberType() {
    using nrbf::BinaryType;
    using nrbf::PrimitiveType;
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return {BinaryType::Primitive, PrimitiveType::Int32};
    } else if constexpr (std::is_same_v<T, float>) {
        return {BinaryType::Primitive, PrimitiveType::Single};
    } else if constexpr (std::is_same_v<T, double>) {
        return {BinaryType::Primitive, PrimitiveType::Double};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {BinaryType::Primitive, PrimitiveType::Boolean};
    } else if constexpr (std::is_same_v<T, Date>) {
        return {BinaryType::Primitive, PrimitiveType::DateTime};
    } else if constexpr (std::is_same_v<T, Text>) {
        return {BinaryType::String};
    } else if constexpr (IsList<T>::value) {
        // The list class belongs to the base library, so no library is given here, unlike for the
        // records below.
        return {BinaryType::SystemClass, {}, ListClassName<typename IsList<T>::Element>()};
    } else {
        // Stops a member of an unsupported type, such as a 64-bit integer, at compile time.
        static_assert(SaveRecord<T>);
        return {BinaryType::Class, {}, std::string(Record<T>::name), kLibrary};
    }
}

// Builds the graph of a save: every record an object of its class, every list an object of the
// generic list class holding an array of exactly its count.
class GraphBuilder {
public:
    // `graph` is a member, so without the move it would be copied. The builder is spent
    // afterwards.
    nrbf::Graph Build(const SaveData& data) {
        graph.root = Make(data);
        return std::move(graph);
    }

private:
    // Builds the class description at the first object of a record type and shares it among all
    // later ones.
    template <SaveRecord R>
    std::shared_ptr<const nrbf::ClassInfo> ClassOf() {
        auto& type = classes[Record<R>::name];
        if (!type) {
            auto info = std::make_shared<nrbf::ClassInfo>();
            info->name = Record<R>::name;
            info->library = kLibrary;
            // Only the member types matter here, so a default record will do and its values are
            // ignored.
            const R blank{};
            Record<R>::Fields(blank, [&](std::string_view name, const auto& member) {
                info->memberNames.emplace_back(name);
                // The visitor sees `const T&`; without the decay no `is_same_v` test in
                // `MemberType` would match.
                info->memberTypes.push_back(MemberType<std::decay_t<decltype(member)>>());
            });
            type = std::move(info);
        }
        return type;
    }

    template <class E>
    std::shared_ptr<const nrbf::ClassInfo> ListClassOf() {
        auto& type = listClasses[ElementTypeName<E>()];
        if (!type) {
            auto info = std::make_shared<nrbf::ClassInfo>();
            info->name = ListClassName<E>();
            // The order must match the three values that `Make` assigns to a list object.
            info->memberNames = {"_items", "_size", "_version"};
            info->memberTypes = {ItemsType<E>(), MemberType<std::int32_t>(),
                                 MemberType<std::int32_t>()};
            type = std::move(info);
        }
        return type;
    }

    // Slot `i` belongs to member `i` of the class description because both come from the same
    // `Fields` walk. The object is added before its members, so this reference has to stay valid
    // while nested records add nodes to the same graph.
    template <SaveRecord R>
    nrbf::Value Make(const R& record) {
        nrbf::Object& object = graph.AddObject(ClassOf<R>());
        std::size_t i = 0;
        Record<R>::Fields(record, [&](std::string_view, const auto& member) {
            object.values[i++] = Make(member);
        });
        return &object;
    }

    // The argument's exact type selects the stored primitive, so an `int32` is written as Int32
    // and a `float` as Single, as declared by `MemberType`.
    nrbf::Value Make(std::int32_t value) { return nrbf::Primitive{value}; }
    nrbf::Value Make(float value) { return nrbf::Primitive{value}; }
    nrbf::Value Make(double value) { return nrbf::Primitive{value}; }
    nrbf::Value Make(bool value) { return nrbf::Primitive{value}; }
    nrbf::Value Make(const Date& date) {
        return nrbf::Primitive{nrbf::DateTime{date.ticks, static_cast<std::uint8_t>(date.kind)}};
    }
    // A null text becomes a null value and an empty one a real string node, so the two stay
    // distinct in the file.
    nrbf::Value Make(const Text& text) {
        if (!text) return nrbf::Null{};
        return &graph.AddString(*text);
    }

    template <class E>
    nrbf::Value Make(const std::optional<std::vector<E>>& list) {
        if (!list) return nrbf::Null{};
        return Make(*list);
    }

    // The array gets no spare slots: three numbers give an array of 3, `_size` 3 and `_version` 0.
    // The elements are filled in before the list object that points to the array is added.
    template <class E>
    nrbf::Value Make(const std::vector<E>& list) {
        const auto count = static_cast<std::int32_t>(list.size());
        nrbf::Array& items = graph.AddArray(ElementType<E>(), count);
        for (std::size_t i = 0; i < list.size(); ++i) items.elements[i] = Make(list[i]);
        nrbf::Object& object = graph.AddObject(ListClassOf<E>());
        object.values = {&items, nrbf::Primitive{count}, nrbf::Primitive{std::int32_t{0}}};
        return &object;
    }

    nrbf::Graph graph;
    // The keys are views of the static record names, which outlive the map.
    std::map<std::string_view, std::shared_ptr<const nrbf::ClassInfo>> classes;
    // These names are put together at run time, so the map has to own its keys.
    std::map<std::string, std::shared_ptr<const nrbf::ClassInfo>> listClasses;
};

// Names the innermost member and not the path to it, as in "save member gems has the wrong type".
// As it never returns, callers can use a checked pointer right after it.
[[noreturn]] void Fail(std::string_view member, std::string_view why) {
    throw nrbf::DecodeError("save member " + std::string(member) + " " + std::string(why));
}

// Makes the save records from a graph, following the records' own member types, so that shared
// nodes and cycles of the graph cannot lead it round in circles.
class Binder {
public:
    // Starts from a fresh save, so a null root yields the initial values and no error.
    SaveData Bind(const nrbf::Graph& graph) {
        SaveData data;
        Read(graph.root, data, "root");
        return data;
    }

private:
    // Called before the copy is made. Comparing with what is left avoids a running sum that could
    // overflow: with 100 bytes left, 100 passes and 101 fails.
    void Spend(std::size_t bytes, std::string_view member) {
        if (bytes > bytesLeft) Fail(member, "makes the save too large");
        bytesLeft -= bytes;
    }

    template <SaveRecord R>
    void Read(const nrbf::Value& value, R& record, std::string_view member) {
        if (std::holds_alternative<nrbf::Null>(value)) return;  // a missing record stays fresh
        const auto* object = std::get_if<nrbf::Object*>(&value);
        if (object == nullptr || (*object)->type->name != Record<R>::name) {
            Fail(member, "is not a " + std::string(Record<R>::name));
        }
        // Charges the record's own size only; the texts and list elements it leads to are charged
        // when they are read.
        Spend(sizeof(R), member);
        Record<R>::Fields(record, [&](std::string_view name, auto& field) {
            // Walks our table and not the stored members, so an unknown stored member is never
            // looked at and an absent one leaves the field alone.
            if (const nrbf::Value* stored = (*object)->Member(name)) Read(*stored, field, name);
        });
    }

    // Numbers widen as the format's own readers let them: integers to any wider integer or
    // floating type, single to double.
    template <class T>
    void ReadNumber(const nrbf::Value& value, T& out, std::string_view member) {
        // Instantiated for all primitive alternatives, including those that cannot convert, such
        // as a date; `if constexpr` keeps the cast from being compiled for them.
        auto widen = [&out](const auto& stored) {
            using S = std::decay_t<decltype(stored)>;
            if constexpr (Widens<S, T>()) {
                // A stored SByte is a signed number, and widening keeps its sign.
                out = static_cast<T>(stored);  // NOLINT(bugprone-signed-char-misuse)
                return true;
            } else {
                return false;
            }
        };
        const auto* primitive = std::get_if<nrbf::Primitive>(&value);
        const bool done = primitive != nullptr && std::visit(widen, *primitive);
        if (!done) Fail(member, "has the wrong type");
    }

    // Int16 to `int32` passes (2 < 4 bytes); Int64 to `int32`, UInt32 to `int32` and double to
    // `float` do not. An integer may go to `float` at any width, where a large one is rounded.
    // Booleans are ruled out first because C++ counts them as arithmetic.
    template <class S, class T>
    static constexpr bool Widens() {
        if constexpr (std::is_same_v<S, bool> || !std::is_arithmetic_v<S>) {
            return false;
        } else if constexpr (std::is_integral_v<T>) {
            return std::is_integral_v<S> && (std::is_same_v<S, T> || sizeof(S) < sizeof(T));
        } else {
            return std::is_integral_v<S> || sizeof(S) <= sizeof(T);
        }
    }

    void Read(const nrbf::Value& value, std::int32_t& out, std::string_view member) {
        ReadNumber(value, out, member);
    }
    void Read(const nrbf::Value& value, float& out, std::string_view member) {
        ReadNumber(value, out, member);
    }
    void Read(const nrbf::Value& value, double& out, std::string_view member) {
        ReadNumber(value, out, member);
    }

    // Matches the exact type without widening, and returns a pointer into the graph or null.
    template <class T>
    const T* Stored(const nrbf::Value& value) {
        const auto* primitive = std::get_if<nrbf::Primitive>(&value);
        return primitive != nullptr ? std::get_if<T>(primitive) : nullptr;
    }

    // Kept apart from the numbers: a stored integer 1 is an error here, not true.
    void Read(const nrbf::Value& value, bool& out, std::string_view member) {
        const bool* stored = Stored<bool>(value);
        if (stored == nullptr) Fail(member, "is not a boolean");
        out = *stored;
    }

    void Read(const nrbf::Value& value, Date& out, std::string_view member) {
        const auto* stored = Stored<nrbf::DateTime>(value);
        if (stored == nullptr) Fail(member, "is not a date");
        out = Date{stored->ticks, static_cast<DateKind>(stored->kind)};
    }

    void Read(const nrbf::Value& value, Text& out, std::string_view member) {
        if (std::holds_alternative<nrbf::Null>(value)) {
            // An explicit null replaces the initial value, whereas an absent member would have
            // kept it.
            out.reset();
            return;
        }
        const auto* string = std::get_if<nrbf::String*>(&value);
        if (string == nullptr) Fail(member, "is not a text");
        // Two members sharing one string of 1,000 bytes are charged 2,000, as both get a copy.
        Spend((*string)->text.size(), member);
        out = (*string)->text;
    }

    template <class E>
    void Read(const nrbf::Value& value, std::optional<std::vector<E>>& out,
              std::string_view member) {
        if (std::holds_alternative<nrbf::Null>(value)) {
            out.reset();
            return;
        }
        out.emplace();
        Read(value, *out, member);
    }

    // A null list reads as an empty one: the game walks its lists without testing for null.
    template <class E>
    void Read(const nrbf::Value& value, std::vector<E>& out, std::string_view member) {
        // Drops whatever the list held, so that stored elements replace it and do not add to it.
        out.clear();
        if (std::holds_alternative<nrbf::Null>(value)) return;
        const auto* object = std::get_if<nrbf::Object*>(&value);
        if (object == nullptr || !(*object)->type->name.starts_with(kListClass)) {
            Fail(member, "is not a list");
        }
        // The generic list keeps spare capacity in `_items`, so `_size` says how many elements
        // count: size 3 over an array of 4 reads three.
        const nrbf::Value* items = (*object)->Member("_items");
        const nrbf::Value* size = (*object)->Member("_size");
        const std::int32_t* count = size != nullptr ? Stored<std::int32_t>(*size) : nullptr;
        if (items == nullptr || count == nullptr) Fail(member, "is not a list");
        // Returns before the array is examined, so an empty list reads whatever its `_items`
        // holds.
        if (*count == 0) return;
        const auto* array = std::get_if<nrbf::Array*>(items);
        if (array == nullptr || (*array)->lengths.size() != 1 || *count < 0 ||
            static_cast<std::size_t>(*count) > (*array)->elements.size()) {
            Fail(member, "has a count its items do not hold");
        }
        for (std::int32_t i = 0; i < *count; ++i) {
            const nrbf::Value& element = (*array)->elements[static_cast<std::size_t>(i)];
            if constexpr (SaveRecord<E>) {
                // A null entry would break every walk over the list; it is dropped.
                if (std::holds_alternative<nrbf::Null>(element)) continue;
            }
            Spend(sizeof(E), member);
            Read(element, out.emplace_back(), member);
        }
    }

    // One budget for the whole save, never refilled, so a decode needs a fresh `Binder`.
    std::size_t bytesLeft = kMaxBytesMade;
};

}  // namespace

// The graph has to live until `Bind` returns, since the binder follows pointers into it. The
// result holds copies and no longer needs it.
SaveData SaveFile::Decode(std::span<const std::uint8_t> bytes) {
    const nrbf::Graph graph = nrbf::Read(bytes);
    if (graph.message) throw nrbf::DecodeError("a remote method call is no save");
    return Binder().Bind(graph);
}

std::vector<std::uint8_t> SaveFile::Encode(const SaveData& data) {
    return nrbf::Write(GraphBuilder().Build(data));
}

}  // namespace game
