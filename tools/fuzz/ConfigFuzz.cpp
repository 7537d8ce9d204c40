// Feeds arbitrary text to the configuration reader. Besides not crashing, hanging or allocating
// without bound, whatever reads must write again and read back as the same document, and any
// text must be usable as a translation pattern.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/config/ConfigDocument.h"
#include "game/config/GameTranslations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto written = game::WriteGameMaster(game::ReadGameMaster(text));
        if (game::WriteGameMaster(game::ReadGameMaster(written.dump())) != written) std::abort();
    } catch (const game::ConfigError&) {
        // Text that is no configuration is what the reader must turn away cleanly.
    }
    const std::string values[] = {"5", "wall"};
    (void)game::GameTranslations::FormatPattern(text, values);
    return 0;
}
