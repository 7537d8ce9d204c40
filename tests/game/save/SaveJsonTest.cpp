/*
 * Checks the JSON form of a save in both directions. Stored samples must read the same from JSON
 * as from their binary form, and a hand-made save shows how floats, an unset value and missing
 * keys are treated.
 */
#include "game/save/SaveJson.h"

#include <gtest/gtest.h>

#include <string>

#include "SaveSamples.h"
#include "game/save/SaveFile.h"

namespace {

using game::SaveData;

TEST(SaveJson, SampleJsonReadsAsItsSave) {
    for (const std::string name : save_test::kSamples) {
        EXPECT_EQ(game::SaveFromJson(save_test::SampleJson(name)),
                  game::SaveFile::Decode(save_test::SampleBytes(name)))
            << name;
    }
}

TEST(SaveJson, FloatsPrintAsWrittenAndMissingKeysKeepDefaults) {
    SaveData data;
    data.money = 0.1f;
    data.timeTotal = 16777217.0f;  // not a float: rounds to 16777216
    const auto json = game::SaveToJson(data);
    EXPECT_EQ(json["money"].dump(), "0.1");
    EXPECT_EQ(json["timeTotal"].dump(), "16777216.0");
    EXPECT_EQ(json["achievements"], nullptr);

    // Only two keys are given, so gems must stay at 20 and performance at 60, the values a new
    // SaveData starts with.
    const SaveData read = game::SaveFromJson({{"money", 2.5}, {"user_id", "X"}});
    EXPECT_EQ(read.money, 2.5f);
    EXPECT_EQ(read.user_id, "X");
    EXPECT_EQ(read.gems, 20.0f);
    EXPECT_EQ(read.performance, 60);
}

}  // namespace
