/*
 * Every message passes through Write, which counts errors, drops levels below the minimum and
 * hands the rest to the sink, or to standard error when none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

int errorCount = 0;
Log::Sink sink;
LogLevel minimumLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Counted before the sink takes over, so redirected errors count too.
    if (level == LogLevel::Error) ++errorCount;
    // Relies on the enum's order: a minimum of Warning drops Info alone.
    if (level < minimumLevel) return;
    if (sink) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
}

int Log::ErrorCount() {
    return errorCount;
}
void Log::ResetErrorCount() {
    errorCount = 0;
}
void Log::SetSink(Sink newSink) {
    sink = std::move(newSink);
}
void Log::SetMinimumLevel(LogLevel level) {
    minimumLevel = level;
}

}  // namespace engine
