#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/save/SaveData.h"

namespace game {

/// The save file's bytes: one object graph in the binary object-graph format whose root is the
/// `SaveData` record. The cloud save holds the same bytes.
///
/// Stored files of every version read: classes bind to the save records by class name whatever
/// their library, members bind by name, members that a record lacks are read and dropped, and
/// members that a file lacks keep their initial values. Only the save records are ever made from
/// a file, and no more of them than a bounded amount of memory holds.
class SaveFile {
public:
    /// Throws nrbf::DecodeError for bytes that are no save: cut short, malformed, or holding
    /// something other than the save records where they belong.
    static SaveData Decode(std::span<const std::uint8_t> bytes);

    /// Throws std::invalid_argument for a date with negative ticks or past the format's range.
    static std::vector<std::uint8_t> Encode(const SaveData& data);
};

}  // namespace game
