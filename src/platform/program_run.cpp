/*
 * Runs other programs directly with posix_spawn. findProgram walks a PATH-like list for an
 * executable. runProgram starts it with stdin from /dev/null and stdout and stderr in one file,
 * then polls waitpid every 10 ms until the child ends, its time runs out or an ending signal is
 * pending, killing it in the last two cases. ScratchFolder makes a private temporary folder with
 * mkdtemp and removes it with its contents on destruction.
 */
#include "platform/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>
#include <thread>

#include "platform/deferred_termination.h"

extern char** environ;

namespace tvx {

namespace {

bool isExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// Turns a wait status into one number: the exit code, 128 + the signal for a signalled child
// (SIGKILL gives 137), or -1 otherwise.
int exitStatusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

// File actions of the child: stdin from /dev/null, stdout and stderr into one file.
class ChildFiles {
  public:
    explicit ChildFiles(const std::filesystem::path& outputFile) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // Mode 0600 leaves a newly made file readable only by its owner, and O_TRUNC drops
        // whatever an earlier run left in it.
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // This runs after the open, so stderr shares the open file description and both streams
        // land in the same file.
        posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
    }
    ~ChildFiles() { posix_spawn_file_actions_destroy(&actions_); }
    ChildFiles(const ChildFiles&) = delete;
    ChildFiles& operator=(const ChildFiles&) = delete;
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

std::optional<std::filesystem::path> findProgram(const std::string& name,
                                                 const std::string& searchPath) {
    // A name with a slash is refused rather than taken as a path.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    std::string_view rest = searchPath;
    while (true) {
        const std::size_t colon = rest.find(':');
        // With no colon, substr(0, npos) takes the whole rest. For example, "/bin::/usr/bin" gives
        // "/bin", "" (the current folder) and "/usr/bin", and a trailing colon also ends in the
        // current folder.
        const std::string_view folder = rest.substr(0, colon);
        const std::filesystem::path candidate =
            std::filesystem::path(folder.empty() ? "." : std::string(folder)) / name;
        if (isExecutableFile(candidate)) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

ProgramOutcome runProgram(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& outputFile,
                          std::chrono::milliseconds timeout) {
    std::vector<std::string> words;
    words.push_back(program.string());
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    ProgramOutcome outcome;
    const ChildFiles files(outputFile);
    pid_t child = -1;
    if (posix_spawn(&child, program.c_str(), files.get(), nullptr, argv.data(), environ) != 0)
        return outcome;
    outcome.started = true;

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int waitStatus = 0;
    while (true) {
        const pid_t done = ::waitpid(child, &waitStatus, WNOHANG);
        if (done == child) break;
        if (done < 0) return outcome;  // no such child any more: nothing to report
        // This is checked on every turn, so a pending ending signal ends the child within about 10
        // ms.
        outcome.stopped = DeferredTermination::pending() != 0;
        if (outcome.stopped || std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &waitStatus, 0);
            // A deferred ending signal counts as stopped, not timed out, even when the deadline
            // has also passed.
            outcome.timedOut = !outcome.stopped;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    outcome.status = exitStatusOf(waitStatus);
    return outcome;
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::error_code error;
    const auto base = std::filesystem::temp_directory_path(error);
    if (error) return;
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp fills in the XXXXXX in place; on failure path_ stays empty and the destructor
    // removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tvx
