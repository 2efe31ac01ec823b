#include "platform/printer.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>

namespace tvx {
namespace {

// A printer command that has ended closes its input; writing to it must be a failure
// of the report, not SIGPIPE ending the program.
class IgnoreBrokenPipe {
  public:
    IgnoreBrokenPipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~IgnoreBrokenPipe() { sigaction(SIGPIPE, &previous_, nullptr); }
    IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
    IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

  private:
    struct sigaction previous_ {};
};

}  // namespace

PrinterTarget printerTarget(const char* setting) {
    if (setting == nullptr || *setting == '\0') return {false, kDefaultPrinterFile};
    if (setting[0] == '|') return {true, setting + 1};
    return {false, setting};
}

PrinterTarget printerTargetFromEnvironment() {
    return printerTarget(std::getenv("TVX_PRINTER"));
}

PrintJob::PrintJob(const PrinterTarget& target) : target_(target) {
    if (target_.where.empty()) return;
    IgnoreBrokenPipe guard;
    // A printer command's complaints would land on the program's full-screen display.
    const std::string quietCommand = "{ " + target_.where + "\n} 2>/dev/null";
    file_ = target_.command ? ::popen(quietCommand.c_str(), "w")
                            : std::fopen(target_.where.c_str(), "ab");
    ok_ = file_ != nullptr;
}

PrintJob::~PrintJob() {
    close();
}

bool PrintJob::write(std::string_view bytes) {
    if (!ok_ || file_ == nullptr) return ok_ = false;
    IgnoreBrokenPipe guard;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ok_ = false;
    return ok_;
}

bool PrintJob::printLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    return write(line);
}

bool PrintJob::endReport() {
    write("\f");
    return close() && ok_;
}

bool PrintJob::close() {
    if (file_ == nullptr) return false;
    IgnoreBrokenPipe guard;
    bool closed;
    if (target_.command) {
        const int status = ::pclose(file_);
        closed = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else {
        closed = std::fflush(file_) == 0;
        closed = std::fclose(file_) == 0 && closed;
    }
    file_ = nullptr;
    if (!closed) ok_ = false;
    return closed;
}

}  // namespace tvx
