/*
 * Turns configuration text into a GameMaster and back, and judges whether a copy that was read may
 * be used. The text becomes a JSON tree whose root must be an object; the reader then walks the
 * records' field lists and fills each member by its type. The writer walks the same lists, so a
 * field added there is both read and written. A misfit throws, so a half-filled GameMaster is
 * never returned. The version and table checks are separate calls that work on the finished
 * records.
 */
#include "game/config/ConfigDocument.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/config/ConfigFields.h"
#include "game/config/JsonTree.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using config_fields::Fields;
using config_fields::IsRecord;

// Folds only the letters A to Z, independent of the locale; all other bytes must match exactly.
bool SameKeyIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// An exact match wins wherever it stands; otherwise the first key in document order that differs
// only in case is taken. The result points into the object, which must outlive it.
const Json* FindKey(const Json& object, std::string_view key) {
    if (auto exact = object.find(key); exact != object.end()) return &*exact;
    for (const auto& [name, value] : object.items()) {
        if (SameKeyIgnoringCase(name, key)) return &value;
    }
    return nullptr;
}

// Reads JSON into the records. A value whose shape does not fit its field makes the whole
// document unusable: the error names where it was, and the caller falls back to another copy.
class Reader {
public:
    template <typename T>
    void Read(const Json& json, T& out) {
        if constexpr (IsRecord<T>) {
            ReadRecord(json, out);
        } else {
            ReadValue(json, out);
        }
    }

private:
    // Null resets the record to its defaults, while keys that no field names are ignored.
    template <typename T>
    void ReadRecord(const Json& json, T& record) {
        if (json.is_null()) {
            record = T{};
            return;
        }
        if (!json.is_object()) Misfit("an object");
        std::apply([&](const auto&... field) { (ReadField(json, record, field), ...); },
                   Fields<T>::list);
    }

    // A missing key leaves the member as it was, which is its default because the records are
    // filled from fresh. The path is not popped when a read throws, which does no harm as each
    // document gets its own reader.
    template <typename T, typename Field>
    void ReadField(const Json& object, T& record, const Field& field) {
        const Json* value = FindKey(object, field.key);
        if (!value) return;
        path.push_back(field.key);
        Read(*value, record.*field.member);
        path.pop_back();
    }

    void ReadValue(const Json& json, int& out) {
        // Unsigned values are tested first because the integer test below accepts them too, and
        // reading a huge one as signed would wrap. A value out of range, such as 3000000000, falls
        // through to the error, as does any number held as floating point.
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                out = static_cast<int>(value);
                return;
            }
        } else if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            if (value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(value);
                return;
            }
        }
        Misfit("a whole number within the range of an int");
    }

    void ReadValue(const Json& json, float& out) {
        if (!json.is_number()) Misfit("a number");
        const auto value = static_cast<float>(json.get<double>());
        // Checked after the narrowing, because a finite double such as 1e39 is too large for a
        // float.
        if (!std::isfinite(value)) Misfit("a number within the range of a float");
        out = value;
    }

    void ReadValue(const Json& json, bool& out) {
        if (!json.is_boolean()) Misfit("true or false");
        out = json.get<bool>();
    }

    // A null text reads as empty: the game treats the two alike.
    void ReadValue(const Json& json, std::string& out) {
        if (json.is_null()) {
            out.clear();
        } else if (json.is_string()) {
            out = json.get<std::string>();
        } else {
            Misfit("a text");
        }
    }

    // A wave is an array read by position, so the path steps are indexes set by hand. Elements
    // after the third are ignored, and null is refused, unlike for lists and tables.
    void ReadValue(const Json& json, WaveData& out) {
        if (!json.is_array() || json.size() < 3) Misfit("an array of angle, zombie and amount");
        path.push_back("0");
        ReadValue(json[0], out.angle);
        path.back() = "1";
        ReadValue(json[1], out.enemyType);
        path.back() = "2";
        ReadValue(json[2], out.amount);
        path.pop_back();
    }

    // Replaces the list instead of adding to it; null gives an empty one. Elements start from
    // their defaults, so an entry may leave out fields.
    template <typename T>
    void ReadValue(const Json& json, std::vector<T>& out) {
        out.clear();
        if (json.is_null()) return;
        if (!json.is_array()) Misfit("a list");
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            path.push_back(std::to_string(i));
            Read(json[i], out[i]);
            path.pop_back();
        }
    }

    // Keys are data here, so they keep their case and are not matched loosely as field names are.
    template <typename T>
    void ReadValue(const Json& json, Dictionary<std::string, T>& out) {
        out = {};
        if (json.is_null()) return;
        if (!json.is_object()) Misfit("an object");
        for (const auto& [key, value] : json.items()) {
            T entry{};
            path.push_back(key);
            Read(value, entry);
            path.pop_back();
            out.Insert(key, std::move(entry));
        }
    }

    // Keys of a numbered table are decimal integers written as texts.
    template <typename T>
    void ReadValue(const Json& json, Dictionary<int, T>& out) {
        out = {};
        if (json.is_null()) return;
        if (!json.is_object()) Misfit("an object");
        for (const auto& [key, value] : json.items()) {
            int number = 0;
            const char* end = key.data() + key.size();
            auto [stop, error] = std::from_chars(key.data(), end, number);
            // Pushed before the check so that the error names the offending key.
            path.push_back(key);
            // The whole key has to be consumed: "12" and "-3" pass, while "12a", "+3", " 3" and an
            // empty key do not.
            if (error != std::errc{} || stop != end) Misfit("keyed by a whole number");
            T entry{};
            Read(value, entry);
            out.Insert(number, std::move(entry));
            path.pop_back();
        }
    }

    // Joins the steps with dots, so the steps "a", "2" and "b" are reported as a.2.b.
    [[noreturn]] void Misfit(std::string_view expected) const {
        std::string where;
        for (const auto& step : path) where += (where.empty() ? "" : ".") + step;
        if (where.empty()) where = "the root";
        throw ConfigError("configuration value at " + where + " is not " + std::string(expected));
    }

    std::vector<std::string> path;
};

// Writes the records back as JSON, from the same field lists.
class Writer {
public:
    // The tree keeps insertion order, so the keys come out in the order of the field list.
    template <typename T>
    static Json Write(const T& value) {
        if constexpr (IsRecord<T>) {
            Json object = Json::object();
            std::apply(
                [&](const auto&... field) {
                    ((object[field.key] = Write(value.*field.member)), ...);
                },
                Fields<T>::list);
            return object;
        } else {
            return WriteValue(value);
        }
    }

private:
    static Json WriteValue(int value) { return value; }
    // Widening to double is exact, so reading the number back gives the same float, though 0.1 may
    // be written with more digits.
    static Json WriteValue(float value) { return static_cast<double>(value); }
    static Json WriteValue(bool value) { return value; }
    static Json WriteValue(const std::string& value) { return value; }
    static Json WriteValue(const WaveData& value) {
        return Json::array({static_cast<double>(value.angle), value.enemyType, value.amount});
    }

    template <typename T>
    static Json WriteValue(const std::vector<T>& list) {
        // Starting from an explicit array writes an empty list as [] and not as null; the tables
        // below do the same with an object.
        Json array = Json::array();
        for (const auto& entry : list) array.push_back(Write(entry));
        return array;
    }

    template <typename T>
    static Json WriteValue(const Dictionary<std::string, T>& table) {
        Json object = Json::object();
        for (const auto& [key, value] : table) object[key] = Write(value);
        return object;
    }

    template <typename T>
    static Json WriteValue(const Dictionary<int, T>& table) {
        Json object = Json::object();
        // Writes plain decimal keys, the form that the reader of numbered tables accepts.
        for (const auto& [key, value] : table) object[std::to_string(key)] = Write(value);
        return object;
    }
};

Json Parse(std::string_view text) {
    Json json = ParseJsonTree(text);
    // A root of null would otherwise pass as a record and give a GameMaster made only of defaults.
    if (!json.is_object()) throw ConfigError("configuration is not a JSON object");
    return json;
}

GameMaster ReadParsed(const Json& json) {
    GameMaster gameMaster;
    Reader().Read(json, gameMaster);
    return gameMaster;
}

}  // namespace

GameMaster ReadGameMaster(std::string_view text) {
    return ReadParsed(Parse(text));
}

// Stricter than the plain read: missing or null game data or settings would quietly read as
// defaults there, but here they throw before any record is filled.
GameMaster ReadDownloadedGameMaster(std::string_view text) {
    const Json json = Parse(text);
    const Json* gameData = FindKey(json, "game_data");
    if (!gameData || !gameData->is_object()) throw ConfigError("configuration has no game data");
    const Json* settings = FindKey(*gameData, "settings");
    if (!settings || !settings->is_object()) throw ConfigError("configuration has no settings");
    return ReadParsed(json);
}

nlohmann::ordered_json WriteGameMaster(const GameMaster& gameMaster) {
    return Writer::Write(gameMaster);
}

// Applied after reading, since an absent table and an empty one look the same in the records. A
// download needs the cached copy's version and content in each of these tables.
bool IsAcceptedDownload(const GameMaster& gameMaster) {
    const GameData& tables = gameMaster.gameData;
    return IsUsableCachedCopy(gameMaster) && !tables.settings.backgrounds.empty() &&
           !tables.powerupData.empty() && !tables.blessings.empty() &&
           !tables.dailyRewards.empty() && !tables.levelsData.empty();
}

// The version is a lower bound, so a newer one passes; the tables are not looked at.
bool IsUsableCachedCopy(const GameMaster& gameMaster) {
    return gameMaster.version >= kRequiredConfigVersion;
}

}  // namespace game
