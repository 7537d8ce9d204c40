#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace game {

/// A table of the configuration keyed by text or number. It keeps the order in which the document
/// lists its keys, because menus and bars are filled in that order, and still finds a key quickly.
template <typename Key, typename Value>
class Dictionary {
public:
    // The key is fixed once added; values may change (a power-up's run-time flag does).
    using Entry = std::pair<const Key, Value>;

    /// Adds an entry at the end; a key that is already present keeps its place and takes the value.
    void Insert(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        index.emplace(key, entries.size());
        entries.emplace_back(std::move(key), std::move(value));
    }

    template <typename Lookup>
    const Value* Find(const Lookup& key) const {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    template <typename Lookup>
    Value* Find(const Lookup& key) {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    template <typename Lookup>
    bool Contains(const Lookup& key) const {
        return index.find(key) != index.end();
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::map<Key, std::size_t, std::less<>> index;
};

}  // namespace game
