/*
 * Stamps a record with the time, renames the log away if the new line would take it past the
 * limit, and appends the line. The file is opened and closed for each record, so no descriptor is
 * held in between.
 */
#include "platform/desktop/JsonLines.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

namespace platform::desktop {
namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    // UTC to the second, such as 2024-05-01T09:30:00Z: 20 characters and the terminator, well
    // within the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

Status AppendLine(const std::filesystem::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::Failed(
            fmt::format("cannot open {}: {}", file.string(), std::strerror(errno)));
    // One write with O_APPEND puts the whole line at the end, or fails.
    const ssize_t written = ::write(fd, line.data(), line.size());
    // Kept before close can overwrite it. It has a meaning only when write returned -1; a short
    // write sets no error.
    const int error = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(line.size())) {
        return Status::Failed(fmt::format("cannot write {}: {}", file.string(),
                                          written < 0 ? std::strerror(error) : "short write"));
    }
    return Status::Done();
}

}  // namespace

JsonLines::JsonLines(std::filesystem::path file, std::size_t rotateBytes)
    : file(std::move(file)), rotateBytes(rotateBytes) {}

Status JsonLines::Append(nlohmann::ordered_json record) {
    // The ordered object keeps keys as they were added, so "time" leads each line. A record with a
    // "time" of its own would replace the value.
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    for (auto& [key, value] : record.items()) line[key] = std::move(value);
    const std::string text = line.dump() + "\n";

    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // With a limit of 100, a file of 90 bytes and a line of 20 make 110, so the file is rotated
    // first. An empty file is not rotated, and a line longer than the limit is still written to
    // it.
    if (!error && size > 0 && size + text.size() > rotateBytes) {
        std::filesystem::rename(file, std::filesystem::path(file.string() + ".1"), error);
    }
    // A missing file is the normal first write. Any other failure to size or rename the file drops
    // this line, so that the log does not grow past its limit.
    Status status =
        error && error != std::errc::no_such_file_or_directory
            ? Status::Failed(fmt::format("cannot rotate {}: {}", file.string(), error.message()))
            : AppendLine(file, text);
    // One warning per object keeps a full disk from flooding the log; each caller still gets the
    // status.
    if (!status && !warned) {
        warned = true;
        engine::Log::Warning("{}", status.Error());
    }
    return status;
}

}  // namespace platform::desktop
