/*
 * Checks that saves survive the trip between SaveData and the stored binary format. The first
 * tests compare samples with their JSON, write and read saves back, compare class layouts with a
 * stored file, and cut samples short at every length. The ChangedGraph tests go one level lower:
 * they read an encoded save into a node graph, alter it, write it out again and decode the result.
 * This shows which departures are accepted, such as narrower numbers, unknown members and null
 * lists, and which must end in a DecodeError.
 */
#include "game/save/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "SaveSamples.h"
#include "game/save/SaveJson.h"
#include "nrbf/DecodeError.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace {

using game::SaveData;
using game::SaveFile;
using save_test::kSamples;
using save_test::SampleBytes;
using save_test::SampleJson;

// A save with something in every kind of member: lists of each element type, null and
// non-ASCII texts, dates, and nested records.
SaveData PlayedSave() {
    SaveData data;
    data.user_id = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    data.money = 1530.5f;
    data.appStarts = 5;
    data.currentLanguage = "ru";
    // The two dates differ in kind and by a single tick. Numbers this large lie 128 apart in a
    // double, so any detour through floating point would lose that tick.
    data.dailyDate = {639028224000000000, game::DateKind::Local};
    data.shopAdReset = {639028224000000001, game::DateKind::Utc};
    data.playerName = "Зомби 僵尸";
    data.doneTutorials = {1, 2, 4};
    // A null and a repeated text in one list: both must keep their places.
    data.powerupUnlocked = {"zombie_emp", std::nullopt, "zombie_emp"};
    data.upgradeData = {{"workers", 3}, {"speed", 2}};
    data.questData = {{"zombie_killed", 0, true}, {"wave_reached", 1, false}};
    // Given a value here because a missing list and an empty one are different states for this
    // member.
    data.achievements = std::vector<game::Text>{"merge_master_1"};
    data.leaderboardData.players = {{"you", 12.5f, true}};
    game::LevelData level;
    level.level = 1;
    level.lastCalced = 0.1;
    level.buildings = {{"Crafter", 1, {0, 0, 0}, 0, 0}, {"Tower", 5, {-2.5f, 1.25f, 0}, 37.5f, 1}};
    level.powerups = {{"fire_rain", 3.5f}};
    level.enemies = {{2, 100, 1.5f, 1, 2, 3}};
    level.buildData = {{"tower", 2}};
    level.wallAdditions = {0, 2};
    // The same level twice, so that the list holds more than one record and each inner list is
    // written more than once.
    data.levelData = {level, level};
    return data;
}

TEST(SaveFile, SamplesReadAsTheirJson) {
    for (const std::string name : kSamples) {
        // The samples come from stored files, so this checks the reader on its own, without help
        // from our writer.
        const SaveData data = SaveFile::Decode(SampleBytes(name));
        EXPECT_EQ(game::SaveToJson(data), SampleJson(name)) << name;
    }
}

TEST(SaveFile, WhatIsWrittenReadsBackEqualAndWritesTheSame) {
    // An untouched save, a full one, and one that came from an older file.
    for (const SaveData& data :
         {SaveData{}, PlayedSave(), SaveFile::Decode(SampleBytes("older"))}) {
        const auto bytes = SaveFile::Encode(data);
        const SaveData read = SaveFile::Decode(bytes);
        EXPECT_EQ(read, data);
        // Writing again must give identical bytes, so the output depends on the data alone.
        EXPECT_EQ(SaveFile::Encode(read), bytes);
    }
}

// Our files must have the layout that stored files have, class by class, so that every reader
// of the game's saves takes them.
TEST(SaveFile, WritesEveryClassAsStoredFilesDescribeIt) {
    // Collects the classes reachable from the root, by name. It looks into just the first object
    // met of each class, which also ends the walk on cycles and shared nodes. The pointers belong
    // to the graph, so the graph must outlive the returned map.
    auto classes = [](const nrbf::Graph& graph) {
        std::map<std::string, const nrbf::ClassInfo*> found;
        std::vector<const nrbf::Object*> todo{std::get<nrbf::Object*>(graph.root)};
        while (!todo.empty()) {
            const nrbf::Object* object = todo.back();
            todo.pop_back();
            if (!found.emplace(object->type->name, object->type.get()).second) continue;
            for (const nrbf::Value& value : object->values) {
                if (auto* child = std::get_if<nrbf::Object*>(&value)) todo.push_back(*child);
                // List items sit in arrays, so one level of array is opened to reach the records
                // inside.
                if (auto* array = std::get_if<nrbf::Array*>(&value)) {
                    for (const nrbf::Value& element : (*array)->elements) {
                        if (auto* item = std::get_if<nrbf::Object*>(&element))
                            todo.push_back(*item);
                    }
                }
            }
        }
        return found;
    };
    const nrbf::Graph stored = nrbf::Read(SampleBytes("played"));
    const nrbf::Graph written = nrbf::Read(SaveFile::Encode(PlayedSave()));
    const auto storedClasses = classes(stored);
    const auto writtenClasses = classes(written);
    // The sample holds the records and a list class for every element type.
    for (const char* name : {"SaveData", "LevelData", "LevelBuilding", "UpgradeData",
                             "QuestSaveData", "LeaderboardData"}) {
        EXPECT_TRUE(storedClasses.contains(name)) << name;
    }
    // Pins the sample's class count, so a walk that missed some classes couldn't pass unnoticed.
    EXPECT_EQ(storedClasses.size(), 16u);
    for (const auto& [name, type] : storedClasses) {
        ASSERT_TRUE(writtenClasses.contains(name)) << name;
        // Compares the whole description, not just the name. Classes that only the written file
        // has are not looked at.
        EXPECT_EQ(*writtenClasses.at(name), *type) << name;
    }
}

TEST(SaveFile, EveryCutOfASampleIsADecodingError) {
    for (const std::string name : kSamples) {
        const auto bytes = SampleBytes(name);
        // Stays at the full size if no shorter cut can be read.
        std::size_t graphEnd = bytes.size();
        // Grows the cut from nothing and stops at the first that decodes, so each shorter one has
        // thrown DecodeError. Any other exception escapes and fails the test.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            try {
                SaveFile::Decode(std::span(bytes).first(length));
                graphEnd = length;
                break;
            } catch (const nrbf::DecodeError&) {
            }
        }
        // Only the older sample has bytes after its end record, and it reads from there on.
        if (name == "older") {
            EXPECT_LT(graphEnd, bytes.size());
            EXPECT_EQ(SaveFile::Decode(std::span(bytes).first(graphEnd)), SaveFile::Decode(bytes));
        } else {
            EXPECT_EQ(graphEnd, bytes.size()) << name;
        }
    }
}

// Stored graphs changed in one place, to show how the reader takes what the game never writes.
class ChangedGraph : public testing::Test {
public:
    // Starts from what the writer produces, so a test's own change is the single difference from a
    // valid save. The members are public because the plain functions in the rejection test reach
    // them through a reference.
    ChangedGraph() : graph(nrbf::Read(SaveFile::Encode(PlayedSave()))) {}

    nrbf::Object& Root() { return *std::get<nrbf::Object*>(graph.root); }
    // The name must exist in the object, as the result is dereferenced unchecked.
    nrbf::Value& Member(nrbf::Object& object, const std::string& name) {
        return *object.Member(name);
    }
    // A list is an object whose values[0] is the array of items and values[1] the count; the tests
    // below rely on that order.
    nrbf::Object& List(const std::string& name) {
        return *std::get<nrbf::Object*>(Member(Root(), name));
    }
    // Goes through real bytes, so the change is seen by the whole reader and not just by the
    // mapping to records.
    SaveData Decode() { return SaveFile::Decode(nrbf::Write(graph)); }

    nrbf::Graph graph;
};

TEST_F(ChangedGraph, WidensNumbersAsTheFormatAllows) {
    // The class description is copied before it is edited, and the new root is built on the copy.
    // The test keeps the shared pointer, so later edits still reach that root.
    auto type = std::make_shared<nrbf::ClassInfo>(*Root().type);
    nrbf::Object& root = graph.AddObject(type);
    root.values = Root().values;
    // Changes the declared type and the stored value together, because the writer needs them to
    // agree. The name must be a member: a failed search would index past the end.
    auto retype = [&](const std::string& name, nrbf::PrimitiveType primitive,
                      nrbf::Primitive value) {
        const auto at = std::find(type->memberNames.begin(), type->memberNames.end(), name);
        type->memberTypes[at - type->memberNames.begin()].primitive = primitive;
        Member(root, name) = value;
    };
    retype("appStarts", nrbf::PrimitiveType::Int16, std::int16_t{-3});
    // A whole number where a float belongs is taken as 99.0.
    retype("gems", nrbf::PrimitiveType::Int32, std::int32_t{99});
    graph.root = &root;
    const SaveData data = Decode();
    EXPECT_EQ(data.appStarts, -3);
    EXPECT_EQ(data.gems, 99.0f);

    // Refused for its type, not its size: the value 1 would fit, but a 64-bit number may not be
    // narrowed.
    retype("appStarts", nrbf::PrimitiveType::Int64, std::int64_t{1});
    EXPECT_THROW(Decode(), nrbf::DecodeError);
}

// Members that the save records lack may hold anything: they are read, skipped, and gone from the
// next file written.
TEST_F(ChangedGraph, SkipsUnknownMembersWhateverTheyHold) {
    auto type = std::make_shared<nrbf::ClassInfo>(*Root().type);
    nrbf::Object& root = graph.AddObject(type);
    root.values = Root().values;
    // Names, types and values are parallel lists, so each new member must be added to all three.
    auto add = [&](const std::string& name, nrbf::TypeInfo declared, const nrbf::Value& value) {
        type->memberNames.push_back(name);
        type->memberTypes.push_back(std::move(declared));
        root.values.push_back(value);
    };
    const std::string library = "Other, Version=2.0.0.0";
    auto pairs = std::make_shared<nrbf::ClassInfo>(
        nrbf::ClassInfo{"System.Collections.Generic.Dictionary`2[[System.String],[SaveData]]",
                        "",
                        {"key", "value"},
                        {{nrbf::BinaryType::String}, {nrbf::BinaryType::Object}}});
    nrbf::Object& dictionary = graph.AddObject(pairs);
    dictionary.values = {&graph.AddString("self"), &root};  // a cycle back to the root
    auto mode = std::make_shared<nrbf::ClassInfo>(nrbf::ClassInfo{
        "Mode", library, {"value__"}, {{nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32}}});
    nrbf::Object& enumValue = graph.AddObject(mode);
    enumValue.values = {nrbf::Primitive{std::int32_t{2}}};
    nrbf::Array& holders = graph.AddArray({nrbf::BinaryType::Object}, 2);
    // Holds the root and itself, so a reader that followed unknown members without care would
    // never finish.
    holders.elements = {&root, &holders};

    add("user_id_old", {nrbf::BinaryType::String}, &graph.AddString("OLD"));
    add("lookup", {nrbf::BinaryType::SystemClass, {}, pairs->name}, &dictionary);
    add("mode", {nrbf::BinaryType::Class, {}, "Mode", library}, &enumValue);
    add("boxed", {nrbf::BinaryType::Object}, nrbf::Primitive{nrbf::Decimal{"1.5"}});
    add("holders", {nrbf::BinaryType::ObjectArray}, &holders);
    add("when", {nrbf::BinaryType::Primitive, nrbf::PrimitiveType::TimeSpan},
        nrbf::Primitive{nrbf::TimeSpan{5}});
    graph.root = &root;

    const SaveData data = Decode();
    // The extra members must leave no trace in the known ones.
    EXPECT_EQ(data, PlayedSave());
    EXPECT_EQ(SaveFile::Encode(data), SaveFile::Encode(PlayedSave()));
}

TEST_F(ChangedGraph, DropsNullEntriesOfRecordLists) {
    nrbf::Object& quests = List("questData");
    // Only the item is replaced and the stored count stays at 2, so the null is dropped while
    // reading and one quest is left.
    std::get<nrbf::Array*>(quests.values[0])->elements[0] = nrbf::Null{};
    const SaveData data = Decode();
    ASSERT_EQ(data.questData.size(), 1u);
    EXPECT_EQ(data.questData[0].questId, "wave_reached");
}

TEST_F(ChangedGraph, ReadsNullListsAsEmptyButKeepsNullAchievements) {
    Member(Root(), "doneTutorials") = nrbf::Null{};
    // Unlike the other members here, achievements must come back as absent rather than empty.
    Member(Root(), "achievements") = nrbf::Null{};
    // A missing record reads as one with default values.
    Member(Root(), "leaderboardData") = nrbf::Null{};
    const SaveData data = Decode();
    EXPECT_TRUE(data.doneTutorials.empty());
    EXPECT_FALSE(data.achievements.has_value());
    EXPECT_EQ(data.leaderboardData, game::LeaderboardData{});
}

TEST_F(ChangedGraph, RejectsWhatIsNoSave) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing and get the
        // graph as an argument.
        void (*change)(ChangedGraph&);
    };
    const Case cases[] = {
        {"root of another class",
         [](ChangedGraph& t) {
             t.graph.root = std::get<nrbf::Object*>(t.Member(t.Root(), "leaderboardData"));
         }},
        {"record of another class in a list",
         [](ChangedGraph& t) {
             auto& items = *std::get<nrbf::Array*>(t.List("levelData").values[0]);
             items.elements[0] = t.Member(t.Root(), "leaderboardData");
         }},
        {"count beyond the items",
         [](ChangedGraph& t) {
             // The list holds three tutorials, so a count of 4 reaches one past them.
             t.List("doneTutorials").values[1] = nrbf::Primitive{std::int32_t{4}};
         }},
        {"negative count",
         [](ChangedGraph& t) {
             t.List("doneTutorials").values[1] = nrbf::Primitive{std::int32_t{-1}};
         }},
        {"text where a list belongs",
         [](ChangedGraph& t) {
             t.Member(t.Root(), "wallAdditions") = t.Member(t.Root(), "user_id");
         }},
        {"list where a text belongs",
         [](ChangedGraph& t) {
             t.Member(t.Root(), "user_id") = t.Member(t.Root(), "wallAdditions");
         }},
        {"a remote call's reply, which has no root",
         [](ChangedGraph& t) {
             using Message = nrbf::MethodMessage;
             t.graph.message =
                 Message{.kind = Message::Kind::Return,
                         .flags = Message::NoReturnValue | Message::NoContext | Message::NoArgs};
             // The root is cleared along with the new message kind, so the graph really has
             // nothing to decode.
             t.graph.root = nrbf::Null{};
         }},
    };
    for (const Case& c : cases) {
        // A fresh graph for each case, so that a rejection comes from this change and not from an
        // earlier one.
        graph = nrbf::Read(SaveFile::Encode(PlayedSave()));
        c.change(*this);
        EXPECT_THROW(Decode(), nrbf::DecodeError) << c.name;
    }
}

// One level shared by every entry of the level list, whose layout shares one building in turn:
// a few kilobytes of file that would make millions of records.
TEST_F(ChangedGraph, BoundsWhatSharedNodesWouldMultiply) {
    auto& levels = *std::get<nrbf::Array*>(List("levelData").values[0]);
    nrbf::Object& level = *std::get<nrbf::Object*>(levels.elements[0]);
    nrbf::Object& buildings = *std::get<nrbf::Object*>(Member(level, "buildings"));
    auto& placed = *std::get<nrbf::Array*>(buildings.values[0]);
    // 3000 levels with 3000 buildings each would make 9,000,000 building records.
    constexpr std::int32_t kCopies = 3000;
    // Sets the array's length, its elements and the list's count together, so the file stays
    // consistent and can't be rejected for a wrong count. The first item is copied out beforehand
    // because assign overwrites the place it came from.
    auto share = [&](nrbf::Object& list, nrbf::Array& items) {
        const nrbf::Value first = items.elements[0];
        items.lengths = {kCopies};
        items.elements.assign(kCopies, first);
        list.values[1] = nrbf::Primitive{kCopies};
    };
    share(buildings, placed);
    share(List("levelData"), levels);
    const auto bytes = nrbf::Write(graph);
    // A repeated item is stored as a reference of 5 bytes, so the 6000 entries take about 30,000
    // bytes.
    EXPECT_LT(bytes.size(), 64u * 1024);
    try {
        SaveFile::Decode(bytes);
        FAIL() << "made the records of a multiplied graph";
    } catch (const nrbf::DecodeError& error) {
        // The message is checked too, since a DecodeError for another reason would not show that
        // the size limit works.
        EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
    }
}

}  // namespace
