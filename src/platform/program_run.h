// Starting another program and waiting for it, without a shell: the program is found in
// a PATH-like list of folders and started with an argument vector, so nothing the user
// typed is ever read by a shell. Its output goes to a file; a program that runs past
// its time is killed, so the caller never hangs.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tvx {

// The first executable regular file called `name` in the folders of `searchPath`
// (folders separated by ':', an empty entry meaning the current folder, as in PATH).
// Nothing when there is none, or when `name` is empty or holds a '/'.
std::optional<std::filesystem::path> findProgram(const std::string& name,
                                                 const std::string& searchPath);

struct ProgramOutcome {
    bool started = false;   // false: the program could not be started at all
    bool timedOut = false;  // killed after the time allowed
    bool stopped = false;   // ended early: this program was told to end (see below)
    int status = -1;        // exit status; 128 + signal number when a signal ended it
};

// Runs `program` with `arguments` (argv[0] is the program's path), stdin from
// /dev/null, stdout and stderr into `outputFile`, and waits for it, at most `timeout`.
// The wait sleeps between looks at the child; it never spins the CPU. When an ending
// signal is held back (deferred_termination.h), the child is ended at once and never
// left running after this program.
ProgramOutcome runProgram(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& outputFile,
                          std::chrono::milliseconds timeout);

// A folder of its own under the system's temporary folder, removed with everything in
// it when the object goes. path() is empty when it could not be made.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace tvx
