// A program told to end while a child program runs ends the child, cleans up and then
// ends by the signal it was sent.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/deferred_termination.h"
#include "platform/file_test_support.h"
#include "platform/program_run.h"

namespace tvx {
namespace {

// Reads the third field of /proc/<pid>/stat; a zombie ("Z") counts as ended, and a missing file,
// as after the process is reaped, fails the read and also gives false.
bool running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string id, name, state;
    return static_cast<bool>(stat >> id >> name >> state) && state != "Z";
}

// For each signal the forked process holds a DeferredTermination and a ScratchFolder, notes the
// scratch path and runs the script, whose exec makes the written pid that of sleep. The parent
// waits up to 500 × 10 ms = 5 s for that pid, sends the signal, and then expects death by that
// same signal, the sleep gone and the scratch folder removed, so cleanup ran before the signal
// took effect.
TEST(DeferredTerminationTest, AnEndingSignalEndsTheChildThenTheCleanUpThenTheProgram) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        testing::TemporaryFolder folder;
        const auto script = folder / "slow";
        folder.write("slow", "#!/bin/sh\necho $$ > \"$1\"\nexec sleep 100\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const auto scratchNote = folder / "scratch";
        // Flushing before fork keeps buffered output from being written by both processes.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            {
                const DeferredTermination deferred;
                const ScratchFolder scratch("tvx-test");
                std::ofstream(scratchNote) << scratch.path().string();
                runProgram(script, {(folder / "child").string()}, folder / "log",
                           std::chrono::milliseconds(60000));
            }
            _exit(0);  // not reached: the held-back signal ends the process
        }
        for (int i = 0; i < 500 && folder.read("child").empty(); ++i)
            usleep(10000);
        ASSERT_FALSE(folder.read("child").empty());
        ASSERT_EQ(kill(pid, signal), 0);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_FALSE(running(std::stoi(folder.read("child")))) << signal;
        const std::string scratch = folder.read("scratch");
        ASSERT_FALSE(scratch.empty());
        EXPECT_FALSE(std::filesystem::exists(scratch)) << scratch;
    }
}

}  // namespace
}  // namespace tvx
