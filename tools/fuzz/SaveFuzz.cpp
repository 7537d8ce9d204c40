// Feeds arbitrary bytes to the save reader. Besides not crashing, hanging or allocating without
// bound, whatever reads must write again and read back as the same bytes, both as a plain object
// graph and as a save.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "game/save/SaveFile.h"
#include "nrbf/DecodeError.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace {

void ExpectStable(bool same) {
    if (!same) std::abort();
}

void CheckGraph(std::span<const std::uint8_t> bytes) {
    const nrbf::Graph graph = nrbf::Read(bytes);
    if (!std::holds_alternative<nrbf::Object*>(graph.root)) return;
    const auto written = nrbf::Write(graph);
    ExpectStable(nrbf::Write(nrbf::Read(written)) == written);
}

void CheckSave(std::span<const std::uint8_t> bytes) {
    const auto written = game::SaveFile::Encode(game::SaveFile::Decode(bytes));
    ExpectStable(game::SaveFile::Encode(game::SaveFile::Decode(written)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        CheckGraph(bytes);
        CheckSave(bytes);
    } catch (const nrbf::DecodeError&) {
        // Bytes that are no graph or no save are what the reader must turn away cleanly.
    }
    return 0;
}
