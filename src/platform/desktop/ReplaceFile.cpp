/*
 * Replaces a file's content in one step and clears away what interrupted replacements leave
 * behind. ReplaceFile goes through create, write, mode, flush, close and rename in that order, and
 * until the rename the target keeps its old bytes. The cleanup finds leftovers by name alone, so
 * the name pattern built in ReplaceFile and the one tested in IsTemporaryName must change
 * together.
 */
#include "platform/desktop/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

namespace platform::desktop {
namespace {

constexpr std::string_view kTemporaryTail = ".XXXXXX";

// "." + a file's name + "." + the six letters and digits that make the temporary's name unique.
bool IsTemporaryName(const std::string& name) {
    // The shortest name that fits has one character between the dots: ".a.Xy12Zq", nine long.
    if (name.size() < 2 + kTemporaryTail.size() || name[0] != '.') return false;
    const std::size_t tail = name.size() - kTemporaryTail.size();
    if (name[tail] != '.') return false;
    for (std::size_t i = tail + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

Status Failure(const char* step, const std::filesystem::path& file, int error) {
    return Status::Failed(
        fmt::format("cannot {} {}: {}", step, file.string(), std::strerror(error)));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal cut the call short before anything was written, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked; the rest goes out on the next round.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is only lasting once the folder that holds the name is on the disk too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Status ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // The temporary sits in the target's own folder because rename cannot cross file systems.
    // mkostemp fills in the six X's in place, so afterwards this string holds the real name.
    std::string temporary =
        (folder / ("." + file.filename().string() + std::string(kTemporaryTail))).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Failure("create a file in", folder, errno);

    const auto abandon = [&](const char* step) {
        // Saved first, since close and unlink may overwrite errno before the message is made.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return Failure(step, file, error);
    };
    if (!WriteAll(fd, bytes)) return abandon("write");
    // mkostemp creates the file readable by its owner alone; the rename would carry that mode to
    // the target.
    if (::fchmod(fd, 0644) != 0) return abandon("set the mode of");
    if (::fsync(fd) != 0) return abandon("flush");
    // A close can still report a failed write. The descriptor must not be closed a second time, so
    // this path does not use abandon.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure("write", file, error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure("replace", file, error);
    }
    // Its failure is not reported: the new file is already in place under its name.
    SyncFolder(folder);
    return Status::Done();
}

int RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // The error_code forms do not throw; a folder that is missing or cannot be read ends the loop
    // with the count so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        if (!entry->is_regular_file(kind) || !IsTemporaryName(entry->path().filename().string()))
            continue;
        if (::unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace platform::desktop
