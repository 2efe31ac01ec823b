#include "platform/printer_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace tvx {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWaitStepMs = 50;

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

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// The started command. Until it has been waited for, its end (by the destructor too,
// when an exception leaves the print) takes its whole process group with it.
class PrinterProcess {
  public:
    PrinterProcess(const std::string& command, int inputFd);
    ~PrinterProcess() { endGroup(); }
    PrinterProcess(const PrinterProcess&) = delete;
    PrinterProcess& operator=(const PrinterProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // True once the command has ended; `status` is then its wait status.
    bool ended(int& status) {
        if (pid_ <= 0) return true;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == 0) return false;
        pid_ = -1;
        return true;
    }
    void endGroup();

  private:
    pid_t pid_ = -1;
};

PrinterProcess::PrinterProcess(const std::string& command, int inputFd) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, inputFd, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Signals this program ignores would stay ignored in the command.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string shell = "/bin/sh", option = "-c", text = command;
    std::vector<char*> argv{shell.data(), option.data(), text.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, shell.c_str(), &files, &attributes, argv.data(), environ) == 0)
        pid_ = child;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
}

void PrinterProcess::endGroup() {
    if (pid_ <= 0) return;
    const pid_t group = pid_;
    ::kill(-group, SIGTERM);
    int status = 0;
    // A moment to end politely, then no choice, also for what the command started.
    for (int i = 0; i < 10 && !ended(status); ++i)
        ::poll(nullptr, 0, kWaitStepMs);
    ::kill(-group, SIGKILL);
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace

bool runPrinterCommand(const std::string& command, std::string_view input,
                       const PrintAbandonCheck& abandon, std::chrono::milliseconds timeout) {
    IgnoreBrokenPipe guard;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    PrinterProcess process(command, readEnd.get());
    readEnd.reset();
    if (!process.started()) return false;
    ::fcntl(writeEnd.get(), F_SETFL, ::fcntl(writeEnd.get(), F_GETFL) | O_NONBLOCK);

    const auto deadline = Clock::now() + timeout;
    const auto givenUp = [&] { return Clock::now() >= deadline || (abandon && abandon()); };
    bool delivered = true;
    while (!input.empty()) {
        pollfd output{writeEnd.get(), POLLOUT, 0};
        ::poll(&output, 1, kWaitStepMs);
        const ssize_t written = ::write(writeEnd.get(), input.data(), input.size());
        if (written > 0) {
            input.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR) {
            delivered = false;  // the command stopped reading
            break;
        }
        if (givenUp()) return false;
    }
    writeEnd.reset();
    int status = 0;
    while (!process.ended(status)) {
        if (givenUp()) return false;
        ::poll(nullptr, 0, kWaitStepMs);
    }
    return delivered && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tvx
