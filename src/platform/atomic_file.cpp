#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace tvx {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t newFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename itself reaches the disk only with the folder's entry.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a write to `path` must replace: `path` itself, or the file its links lead
// to. Nothing when that exists and is no regular file, or a link leads nowhere.
std::optional<std::filesystem::path> replaceableTarget(const std::filesystem::path& path,
                                                       mode_t& permissions) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (error && error != std::errc::no_such_file_or_directory) return std::nullopt;
    permissions = newFilePermissions();
    if (!std::filesystem::exists(status)) return path;
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(status)) {
        target = std::filesystem::canonical(path, error);
        if (error) return std::nullopt;
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return std::nullopt;
    permissions = existing.st_mode & 07777;
    return target;
}

}  // namespace

bool replaceFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    mode_t permissions = 0;
    const auto target = replaceableTarget(path, permissions);
    if (!target || target->filename().empty()) return false;
    const std::filesystem::path folder = target->parent_path();
    // mkstemp creates the file itself (O_EXCL): no link of that name is ever followed.
    std::string temporary = (folder / ("." + target->filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written =
        writeAll(fd, contents) && ::fchmod(fd, permissions) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target->c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; a regular file ignores it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> contents;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) <= limit) {
        contents.emplace();
        // Read one byte past the limit: a file that grew since fstat is still refused.
        char buffer[65536];
        while (contents && contents->size() <= limit) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) contents.reset();
            if (got <= 0) break;
            contents->append(buffer, static_cast<std::size_t>(got));
        }
        if (contents && contents->size() > limit) contents.reset();
    }
    ::close(fd);
    return contents;
}

}  // namespace tvx
