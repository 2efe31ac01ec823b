// Runs a piece of a test in a child process, for what would harm the test program
// itself: a lowered file-size limit, a signal, an exit.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace tvx::test {

// Runs `child` in a child process and returns its exit status (-1 for a signal).
inline int exitOfChild(const std::function<int()>& child) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) _exit(child());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tvx::test
