#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/SaveJson.h"

namespace save_test {

// Stored saves made by another writer of the format, each with the JSON it must read as:
// a fresh save, one twelve waves in, and an older one with members missing and unknown ones.
inline const char* const kSamples[] = {"fresh", "played", "older"};

inline std::string SamplePath(const std::string& name) {
    return "tests/data/saves/" + name;
}

inline std::vector<std::uint8_t> SampleBytes(const std::string& name) {
    std::ifstream file(SamplePath(name + ".dat"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline nlohmann::ordered_json SampleJson(const std::string& name) {
    std::ifstream file(SamplePath(name + ".json"));
    return nlohmann::ordered_json::parse(file);
}

}  // namespace save_test

namespace game {

// Failed comparisons show saves as their JSON.
inline void PrintTo(const SaveData& data, std::ostream* out) {
    *out << SaveToJson(data).dump();
}

}  // namespace game
