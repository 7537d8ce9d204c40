#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log: one line per message on standard error. Errors are counted, since tests fail
/// on any error they did not expect and playtest reports the count.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static int ErrorCount();
    static void ResetErrorCount();
    /// Replaces where lines go (the default writes to standard error); an empty sink restores it.
    static void SetSink(Sink sink);
    /// Lines below this level are dropped; tests and tools raise it to keep output short.
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
