// The terminal comes back when a program is killed or crashes: its settings and the
// sequences that leave the full-screen mode, and the process still ends by the signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "platform/pseudo_terminal.h"
#include "platform/terminal_restore.h"
#include "platform/terminal_session.h"

namespace tvx {
namespace {

void makeRaw(int fd) {
    termios settings{};
    tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    tcsetattr(fd, TCSANOW, &settings);
}

bool canonical(int fd) {
    termios settings{};
    tcgetattr(fd, &settings);
    return (settings.c_lflag & ICANON) != 0 && (settings.c_lflag & ECHO) != 0;
}

// Runs `child` in a child process and returns its wait status.
int inChild(const std::function<void()>& child) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        child();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

struct SignalCase {
    const char* name;
    int signal;
};

TEST(TerminalRestoreTest, CrashSignalsRestoreTheTerminalAndStillEndTheProcess) {
    const SignalCase cases[] = {
        {"SIGSEGV", SIGSEGV},
        {"SIGABRT", SIGABRT},
        {"SIGFPE", SIGFPE},
        {"SIGBUS", SIGBUS},
    };
    for (const SignalCase& c : cases) {
        testing::PseudoTerminal pty;
        ASSERT_TRUE(canonical(pty.slaveFd()));
        const int status = inChild([&] {
            TerminalRestore restore(pty.slaveFd(), pty.slaveFd());
            restore.setRestoreSequence("<left full screen>");
            makeRaw(pty.slaveFd());
            raise(c.signal);
        });
        EXPECT_TRUE(WIFSIGNALED(status)) << c.name;
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;
        EXPECT_TRUE(canonical(pty.slaveFd())) << c.name;
        EXPECT_NE(pty.takeOutput().find("<left full screen>"), std::string::npos) << c.name;
    }
}

// A closed terminal, a polite kill, Ctrl+C or Ctrl+\ only raise a flag: the program goes
// on to end on its main path (where the designer rescues its design), the terminal not
// yet touched. A closed window sends a second hang-up, and more may follow: none of them
// cuts that ending short, whatever the first one was.
TEST(TerminalRestoreTest, EndingSignalsAreLeftToTheMainPathAndMoreOfThemWait) {
    const SignalCase cases[] = {
        {"SIGHUP", SIGHUP},
        {"SIGTERM", SIGTERM},
        {"SIGINT", SIGINT},
        {"SIGQUIT", SIGQUIT},
    };
    for (const SignalCase& c : cases) {
        testing::PseudoTerminal pty;
        const int status = inChild([&] {
            TerminalRestore restore(pty.slaveFd(), pty.slaveFd());
            restore.setRestoreSequence("<left full screen>");
            makeRaw(pty.slaveFd());
            const bool before = TerminalRestore::pendingSignal() == 0;
            raise(c.signal);
            for (const int more : {SIGHUP, SIGHUP, SIGTERM, SIGINT, SIGQUIT})
                raise(more);
            const bool flagged = TerminalRestore::pendingSignal() == c.signal;
            _exit(before && flagged && !canonical(pty.slaveFd()) ? 7 : 1);
        });
        ASSERT_TRUE(WIFEXITED(status)) << c.name;
        EXPECT_EQ(WEXITSTATUS(status), 7) << c.name;
        EXPECT_EQ(pty.takeOutput().find("<left full screen>"), std::string::npos) << c.name;
    }
}

TEST(TerminalRestoreTest, AFaultingInstructionIsCaughtToo) {
    testing::PseudoTerminal pty;
    const int status = inChild([&] {
        TerminalRestore restore(pty.slaveFd(), pty.slaveFd());
        restore.setRestoreSequence("<restored>");
        makeRaw(pty.slaveFd());
        // A read-only page: the write faults (and no sanitizer steps in first).
        void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile int*>(page) = 1;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_TRUE(canonical(pty.slaveFd()));
    EXPECT_NE(pty.takeOutput().find("<restored>"), std::string::npos);
}

TEST(TerminalRestoreTest, HandlersAreGoneWithTheSession) {
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    {
        testing::PseudoTerminal pty;
        TerminalRestore restore(pty.slaveFd(), pty.slaveFd());
        struct sigaction during {};
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(RunInTerminalTest, RedirectedInputIsRefusedWithAMessage) {
    int errorPipe[2];
    ASSERT_EQ(pipe(errorPipe), 0);
    const int status = inChild([&] {
        const int nowhere = open("/dev/null", O_RDWR);
        dup2(nowhere, STDIN_FILENO);
        dup2(nowhere, STDOUT_FILENO);
        dup2(errorPipe[1], STDERR_FILENO);
        bool bodyRan = false;
        const int result = runInTerminal([&](TerminalSession&) {
            bodyRan = true;
            return SessionExit{7, ""};
        });
        _exit(bodyRan ? 99 : result);
    });
    close(errorPipe[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = read(errorPipe[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    close(errorPipe[0]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(message.find("terminal"), std::string::npos) << message;
}

}  // namespace
}  // namespace tvx
