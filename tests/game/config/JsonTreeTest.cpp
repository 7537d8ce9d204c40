/*
 * Parses JSON into an ordered tree and checks key order, repeated keys, speed on huge objects and
 * the errors for bad or deeply nested input.
 */
#include "game/config/JsonTree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/config/ConfigDocument.h"

namespace {

using game::ParseJsonTree;

TEST(JsonTreeTest, KeepsKeyOrderAndTakesTheLastValueOfARepeatedKey) {
    const auto tree = ParseJsonTree(R"({"b": 1, "a": [true, null, "x", -2, 3.5], "b": {"c": 2}})");
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree.begin().key(), "b");
    // The repeated "b" keeps its first position but takes the later value, so 1 gives way to {"c":
    // 2}.
    EXPECT_EQ(tree["b"]["c"], 2);
    EXPECT_EQ(tree["a"].dump(), R"([true,null,"x",-2,3.5])");
    // The number is 2^64 - 1, too large for a signed 64-bit integer; it must not turn into a
    // rounded floating-point value.
    EXPECT_EQ(ParseJsonTree("[[], {}, 18446744073709551615]").dump(),
              "[[],{},18446744073709551615]");
}

TEST(JsonTreeTest, ObjectsWithVeryManyKeysReadInProportionToTheirSize) {
    // The library's ordered parse walks all earlier keys for each new one; a reply like this
    // would hold the loading screen for minutes.
    std::string text = R"({"version": 41, "game_data": {"translations": {"en-US": {)";
    constexpr int kKeys = 200000;
    for (int i = 0; i < kKeys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": \"v\"";
    text += "}}}}";
    const auto start = std::chrono::steady_clock::now();
    const auto document = game::ReadGameMaster(text);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(document.gameData.translations.Find("en-US")->size(), std::size_t{kKeys});
    // Comparing each key with all earlier ones would take about 20 billion comparisons for 200000
    // keys, so the wide limit still exposes it.
    EXPECT_LT(took.count(), 10.0);
}

TEST(JsonTreeTest, RefusesWhatIsNotJsonOrNestsTooDeeply) {
    for (const std::string& text :
         {std::string(""), std::string("{"), std::string("{} x"), std::string("{\"a\" 1}"),
          std::string(65, '[') + std::string(65, ']')}) {
        EXPECT_THROW(ParseJsonTree(text), game::ConfigError) << text.substr(0, 20);
    }
    // The brackets are balanced here and in the case of 65 above, so depth alone decides: 64
    // levels pass and 65 fail.
    EXPECT_NO_THROW(ParseJsonTree(std::string(64, '[') + std::string(64, ']')));
}

}  // namespace
