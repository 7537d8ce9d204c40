/*
 * Converts a save to ordered JSON and back through two mirrored overload sets, chosen by the C++
 * type of a member. Records recurse through the record table, lists through their elements, down
 * to plain values. Reading fills a fresh `SaveData`, so an exception leaves no half-read save with
 * the caller.
 */
#include "game/save/SaveJson.h"

#include <charconv>
#include <string_view>
#include <type_traits>

#include "game/save/SaveFields.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// 0.1f reads as 0.1, not as the double nearest to the float.
double ShortestDouble(float value) {
    // 32 characters hold the shortest form of any float, so the conversion cannot run out of room.
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

template <SaveRecord R>
Json ToJson(const R& record);

Json ToJson(std::int32_t value) {
    return value;
}
Json ToJson(float value) {
    return ShortestDouble(value);
}
Json ToJson(double value) {
    return value;
}
Json ToJson(bool value) {
    return value;
}
Json ToJson(const Date& date) {
    // The kind is not written; reading derives it from the ticks.
    return date.ticks;
}
Json ToJson(const Text& text) {
    return text ? Json(*text) : Json(nullptr);
}

template <class E>
Json ToJson(const std::vector<E>& list) {
    Json array = Json::array();
    for (const E& element : list) array.push_back(ToJson(element));
    return array;
}

template <class E>
Json ToJson(const std::optional<std::vector<E>>& list) {
    return list ? ToJson(*list) : Json(nullptr);
}

template <SaveRecord R>
Json ToJson(const R& record) {
    Json object = Json::object();
    Record<R>::Fields(record, [&object](std::string_view name, const auto& member) {
        // Ordered JSON keeps keys as they were inserted, which preserves the table's order.
        object[std::string(name)] = ToJson(member);
    });
    return object;
}

template <SaveRecord R>
void FromJson(const Json& json, R& record);

template <class T>
requires std::is_arithmetic_v<T>
void FromJson(const Json& json, T& value) {
    // Throws for a text, but converts between numbers: 2.9 read into an integer becomes 2.
    value = json.get<T>();
}

// The game keeps its dates in local time; only the earliest date is stored unspecified.
void FromJson(const Json& json, Date& date) {
    const auto ticks = json.get<std::int64_t>();
    date = Date{ticks, ticks == 0 ? DateKind::Unspecified : DateKind::Local};
}

void FromJson(const Json& json, Text& text) {
    if (json.is_null()) {
        text.reset();
    } else {
        text = json.get<std::string>();
    }
}

template <class E>
void FromJson(const Json& json, std::vector<E>& list) {
    list.clear();
    // A JSON null has nothing to iterate, so it reads as an empty list.
    for (const Json& element : json) FromJson(element, list.emplace_back());
}

template <class E>
void FromJson(const Json& json, std::optional<std::vector<E>>& list) {
    if (json.is_null()) {
        list.reset();
    } else {
        FromJson(json, list.emplace());
    }
}

template <SaveRecord R>
void FromJson(const Json& json, R& record) {
    Record<R>::Fields(record, [&json](std::string_view name, auto& member) {
        // On a value that is not an object `find` gives `end()`, so the record keeps its initial
        // values.
        const auto found = json.find(name);
        if (found != json.end()) FromJson(*found, member);
    });
}

}  // namespace

Json SaveToJson(const SaveData& data) {
    return ToJson(data);
}

SaveData SaveFromJson(const Json& json) {
    SaveData data;
    FromJson(json, data);
    return data;
}

}  // namespace game
