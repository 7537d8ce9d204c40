#include "game/config/JsonTree.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/config/ConfigError.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// The configuration is a handful of levels deep.
constexpr std::size_t kMaxDepth = 64;

// Builds the tree from the parser's events. Objects are appended to directly; each open object
// keeps an index of its keys, so that finding a repeated key costs no walk over the others.
// The empty root's constructor throws only for a type other than null.
// NOLINTNEXTLINE(bugprone-exception-escape)
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    Json TakeRoot() { return std::move(root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Enter(Json::object()); }
    bool key(string_t& name) override {
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(Json::array()); }
    bool end_array() override { return Leave(); }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        throw ConfigError(std::string("configuration is not JSON: ") + error.what());
    }

private:
    struct OpenContainer {
        Json* container;
        std::unordered_map<std::string, std::size_t> keys;  // objects only
    };

    Json* Place(Json&& value) {
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        OpenContainer& parent = open.back();
        if (parent.container->is_array()) {
            auto& array = parent.container->get_ref<Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        // The object is a list of pairs underneath; append to it without the library's walk.
        auto& pairs =
            static_cast<Json::object_t::Container&>(parent.container->get_ref<Json::object_t&>());
        auto [known, added] = parent.keys.try_emplace(pendingKey, pairs.size());
        if (!added) {
            pairs[known->second].second = std::move(value);
            return &pairs[known->second].second;
        }
        pairs.emplace_back(std::move(pendingKey), std::move(value));
        return &pairs.back().second;
    }

    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Enter(Json&& container) {
        if (open.size() >= kMaxDepth) throw ConfigError("configuration nests too deeply");
        Json* placed = Place(std::move(container));
        open.push_back({placed, {}});
        return true;
    }

    bool Leave() {
        open.pop_back();
        return true;
    }

    Json root;
    std::vector<OpenContainer> open;
    std::string pendingKey;
};

}  // namespace

Json ParseJsonTree(std::string_view text) {
    TreeBuilder builder;
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.TakeRoot();
}

}  // namespace game
