/*
 * Chooses where reports go and delivers them. printerTarget reads the TVX_PRINTER setting, and
 * PrintJob gathers lines in memory and sends them all in endReport, either to runPrinterCommand or
 * to appendWhole. A job takes no more lines after endReport, and once any step fails every later
 * call returns false.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tvx {

PrinterTarget printerTarget(const char* setting) {
    if (setting == nullptr || *setting == '\0') return {false, kDefaultPrinterFile};
    // "|lp" gives the command "lp", while a lone "|" gives an empty command, which PrintJob treats
    // as failed from the start.
    if (setting[0] == '|') return {true, setting + 1};
    return {false, setting};
}

PrinterTarget printerTargetFromEnvironment() {
    return printerTarget(std::getenv("TVX_PRINTER"));
}

bool appendWhole(const std::string& path, std::string_view text) {
    // O_NONBLOCK: a FIFO nobody reads fails at once instead of hanging the program.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.c_str(), kFlags);
    // Only a missing file is created, and with O_EXCL, so `created` is true only when this call
    // made the file.
    const bool created = fd < 0 && errno == ENOENT;
    if (created) fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat before {};
    const bool regular = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    bool written = true;
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            written = false;
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    if (written && regular) written = ::fsync(fd) == 0;
    // The length recorded at open is restored, dropping whatever part of the report did get
    // written.
    if (!written && regular) (void)::ftruncate(fd, before.st_size);
    const bool closed = ::close(fd) == 0;
    // A printer file this report would have begun is not left behind empty.
    if (!written && created) ::unlink(path.c_str());
    return closed && written;
}

PrintJob::PrintJob(const PrinterTarget& target) : target_(target), ok_(!target.where.empty()) {}

bool PrintJob::printLine(std::string_view text) {
    if (!ok_ || ended_) return ok_ = false;
    report_ += text;
    report_ += "\r\n";
    return true;
}

bool PrintJob::endReport(const PrintAbandonCheck& abandon, std::chrono::milliseconds timeout) {
    if (!ok_ || ended_) return ok_ = false;
    ended_ = true;
    report_ += "\f";
    ok_ = target_.command ? runPrinterCommand(target_.where, report_, abandon, timeout)
                          : appendWhole(target_.where, report_);
    report_.clear();
    return ok_;
}

}  // namespace tvx
