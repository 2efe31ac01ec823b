// The programs under hostile conditions, as built: a file-size limit (ulimit -f 0)
// fails each write with the program's own message and leaves no temporary file; files
// that are no regular files, or far too big, are refused by their readers and never
// replaced; an interrupted --crosscheck leaves neither nec2c nor its folder behind.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/designer_steps.h"
#include "e2e/tmux_pane.h"

extern char** environ;

namespace tvx::e2e {
namespace {

namespace fs = std::filesystem;

// Names in `dir` that look like a temporary file of a write.
std::vector<std::string> temporaries(const fs::path& dir) {
    // Any name containing ".tmp" or ".part" anywhere counts, not only as a suffix.
    std::vector<std::string> found;
    // `directory_iterator` gives no fixed order, so callers can compare the result against at most
    // one expected name.
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp") != std::string::npos || name.find(".part") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

// The shell sets the file-size limit to 0 blocks, and `exec` hands that limit to the program. The
// program also becomes the pane's process, so status and pid are its own. `arguments` is appended
// as-is and must begin with a space.
std::string limited(const std::string& program, const std::string& arguments = "") {
    return "ulimit -f 0; exec " + shellQuote(binary(program)) + arguments;
}

void writeFile(const fs::path& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of this statement; a failed write goes
    // unreported.
    std::ofstream(path, std::ios::binary) << text;
}

// Under ulimit -f 0 every write of tvx fails, and it says so where it always does.
TEST(HostileFilesEndToEnd, UnderAFileSizeLimitTvxSaysWhyAndGoesOn) {
    const auto dir = folderWithYagi3("tvx-fsize");
    // The settings file is read before the run so it can be proved unchanged at the end.
    const std::string setup = readFile(dir / "TVXD.INF");
    TmuxPane pane(limited("tvx"), dir);
    startDesigner(pane);
    loadDesign(pane, "YAGI3");

    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("S");
    ASSERT_TRUE(pane.waitFor(" Saving Data ")) << pane.capture();
    pane.sendText("NEWBEAM");
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("Making new file:")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("Cannot save file!")) << pane.capture();
    // Each refusal screen is printed into the test log for inspection.
    std::printf("tvx, save:\n%s\n", pane.capture().c_str());
    pane.sendText("x");
    ASSERT_TRUE(pane.waitForGone("Cannot save file!")) << pane.capture();
    pane.sendKeys("Escape");  // the name is asked again: give up saving
    ASSERT_TRUE(pane.waitForGone(" Saving Data ")) << pane.capture();

    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("P");
    ASSERT_TRUE(pane.waitFor("Printer Error")) << pane.capture();
    std::printf("tvx, print:\n%s\n", pane.capture().c_str());
    pane.sendText("x");
    ASSERT_TRUE(pane.waitForGone("Printer Error")) << pane.capture();

    pane.sendKeys("F2");
    ASSERT_TRUE(pane.waitFor(" Options Menu ")) << pane.capture();
    pane.sendText("C");
    // Switching units writes TVXD.INF, so this is the third write refused under the limit.
    ASSERT_TRUE(pane.waitFor("TVXD.INF unsaved!")) << pane.capture();
    std::printf("tvx, units switch:\n%s\n", pane.capture().c_str());
    EXPECT_FALSE(pane.exited());

    EXPECT_FALSE(fs::exists(dir / "NEWBEAM.ANT"));
    EXPECT_FALSE(fs::exists(dir / "TVX.PRN"));
    EXPECT_EQ(readFile(dir / "TVXD.INF"), setup);
    // The failed writes must leave no temporary file behind.
    EXPECT_EQ(temporaries(dir), std::vector<std::string>{});
    fs::remove_all(dir);
}

TEST(HostileFilesEndToEnd, UnderAFileSizeLimitTvxcolorAndTvxsetupSayWhy) {
    const auto dir = preparedFolder("tvxcolor-fsize");
    const std::string colours = readFile(dir / "TVX.COL");
    {
        TmuxPane pane(limited("tvxcolor"), dir);
        // Waiting for the key help first keeps the keys from arriving before the program reads
        // input.
        ASSERT_TRUE(pane.waitFor("F1: Save")) << pane.capture();
        pane.sendKeys("Right F1");
        ASSERT_TRUE(pane.waitFor("Cannot write TVX.COL - the colours are not saved"))
            << pane.capture();
        std::printf("tvxcolor, F1:\n%s\n", pane.capture().c_str());
        EXPECT_FALSE(pane.exited());
        EXPECT_EQ(readFile(dir / "TVX.COL"), colours);
        EXPECT_EQ(temporaries(dir), std::vector<std::string>{});
    }
    const auto empty = freshFolder("tvxsetup-fsize");
    TmuxPane pane(limited("tvxsetup", " --defaults"), empty);
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
    EXPECT_EQ(pane.exitSignal(), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process. A zero signal
    // with a non-zero status means the program survived the failed write and exited by itself.
    EXPECT_NE(pane.exitStatus(), 0);
    EXPECT_NE(pane.capture().find("tvxsetup: cannot write"), std::string::npos) << pane.capture();
    std::printf("tvxsetup --defaults:\n%s\n", pane.capture().c_str());
    EXPECT_EQ(temporaries(empty), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(empty / "TVXD.INF"));
    fs::remove_all(dir);
    fs::remove_all(empty);
}

// --plot -o writes through a temporary file of its own: a planted FILE.part link is
// never followed, a FIFO or device target is refused and stays what it was.
TEST(HostileFilesEndToEnd, PlotOutputNeverFollowsOrReplacesWhatIsNoRegularFile) {
    const auto dir = folderWithYagi3("tvx-plot-target");
    writeFile(dir / "victim", "precious");
    // The planted `OUT.png.part` points at `victim`. If the plot wrote through that name, `victim`
    // would no longer read "precious".
    fs::create_symlink(dir / "victim", dir / "OUT.png.part");
    // Opening a FIFO for writing blocks until a reader appears, so refusing it also keeps the run
    // from hanging.
    ASSERT_EQ(mkfifo((dir / "FIFO.png").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "DEV.png");
    const std::string plot = shellQuote(binary("tvx")) + " --plot view YAGI3.ANT -o ";
    TmuxPane pane(
        plot + "OUT.png && " + plot + "FIFO.png; echo fifo=$?; " + plot + "DEV.png; echo device=$?",
        dir);
    ASSERT_TRUE(pane.waitForExit(20000)) << pane.capture();
    EXPECT_EQ(readFile(dir / "victim"), "precious");
    // Bytes 1 to 3 of every PNG file's signature spell "PNG".
    EXPECT_EQ(readFile(dir / "OUT.png").substr(1, 3), "PNG");
    EXPECT_NE(pane.capture().find("fifo=1"), std::string::npos) << pane.capture();
    EXPECT_NE(pane.capture().find("device=1"), std::string::npos) << pane.capture();
    EXPECT_TRUE(fs::is_fifo(dir / "FIFO.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "DEV.png"));
    // The planted link is the only temporary-looking name left, so the plot's own temporary file
    // was removed.
    EXPECT_EQ(temporaries(dir), std::vector<std::string>{"OUT.png.part"});
    fs::remove_all(dir);
}

// Readers take only regular files of a size their kind can have: a 3 GB design, the
// zero device or a FIFO as TVXD.INF, a FIFO as TVX.COL are refused with the reader's
// own message, and nothing blocks or aborts.
TEST(HostileFilesEndToEnd, ReadersRefuseHugeFilesDevicesAndFifos) {
    const auto dir = folderWithYagi3("tvx-readers");
    {
        const int fd = open((dir / "HUGE.ANT").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // `3 << 30` is 3 GiB. `ftruncate` makes a sparse file of that size without writing data.
        ASSERT_EQ(ftruncate(fd, off_t{3} << 30), 0);
        close(fd);
    }
    fs::remove(dir / "TVX.COL");
    // TVX.COL becomes a FIFO; opening it for reading would block with no writer.
    ASSERT_EQ(mkfifo((dir / "TVX.COL").c_str(), 0600), 0);
    {
        TmuxPane pane(shellQuote(binary("tvx")) + " --analyze HUGE.ANT", dir);
        ASSERT_TRUE(pane.waitForExit(20000)) << pane.capture();
        EXPECT_EQ(pane.exitStatus(), 1) << pane.capture();
        EXPECT_NE(pane.capture().find("cannot read the file"), std::string::npos) << pane.capture();
    }
    {
        // From the file list the designer refuses it and goes on.
        TmuxPane pane(shellQuote(binary("tvx")), dir);
        startDesigner(pane);
        pane.sendKeys("F1");
        ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
        pane.sendText("G");
        ASSERT_TRUE(pane.waitFor("HUGE")) << pane.capture();
        pane.sendKeys("Enter");
        ASSERT_TRUE(pane.waitFor("Not a design file")) << pane.capture();
        EXPECT_FALSE(pane.exited());
    }
    {
        TmuxPane pane(shellQuote(binary("tvxcolor")), dir);
        ASSERT_TRUE(pane.waitForExit()) << pane.capture();
        EXPECT_NE(pane.capture().find("Cannot find TVX.COL"), std::string::npos) << pane.capture();
    }
    fs::remove(dir / "TVXD.INF");
    // The first round makes TVXD.INF a link to /dev/zero, which reads endlessly. The second makes
    // it a FIFO. Each round must end in the "run tvxsetup" message.
    for (const bool fifo : {false, true}) {
        // The folder's own TVXD.INF and the previous round's link or FIFO are removed before the
        // next is planted.
        fs::remove(dir / "TVXD.INF");
        if (fifo)
            ASSERT_EQ(mkfifo((dir / "TVXD.INF").c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", dir / "TVXD.INF");
        TmuxPane pane(shellQuote(binary("tvx")), dir);
        // `fifo` is printed with any failure to show which round failed.
        ASSERT_TRUE(pane.waitFor("run tvxsetup")) << fifo << "\n" << pane.capture();
    }
    fs::remove_all(dir);
}

// A printer command that hangs is given up with Esc ("Printer Error"), and what a
// printer command says never reaches the screen.
TEST(HostileFilesEndToEnd, APrinterCommandNeitherFreezesTheDesignerNorWritesOnTheScreen) {
    const auto dir = folderWithYagi3("tvx-printer");
    {
        // The printer command never exits, so printing can only end when Esc is pressed.
        TmuxPane pane(shellQuote(binary("tvx")), dir, {"TVX_PRINTER=|sleep 100"});
        startDesigner(pane);
        loadDesign(pane, "YAGI3");
        pane.sendKeys("F1");
        ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
        pane.sendText("P");
        ASSERT_TRUE(pane.waitForQuiet());
        pane.sendKeys("Escape");
        ASSERT_TRUE(pane.waitFor("Printer Error")) << pane.capture();
        pane.sendText("x");
        ASSERT_TRUE(pane.waitForGone("Printer Error")) << pane.capture();
        ASSERT_NO_FATAL_FAILURE(quit(pane));
    }
    TmuxPane pane(shellQuote(binary("tvx")), dir,
                  {"TVX_PRINTER=|cat > printed; echo request id is lp-42; echo warning >&2"});
    startDesigner(pane);
    loadDesign(pane, "YAGI3");
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("P");
    // The loop polls up to 500 × 10 ms = 5 s until "printed" holds a form feed.
    for (int i = 0; i < 500 && readFile(dir / "printed").find('\f') == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(pane.waitForQuiet());
    EXPECT_EQ(pane.capture().find("request id"), std::string::npos) << pane.capture();
    EXPECT_EQ(pane.capture().find("warning"), std::string::npos) << pane.capture();
    EXPECT_EQ(pane.capture().find("Printer Error"), std::string::npos) << pane.capture();
    EXPECT_NE(readFile(dir / "printed").find("YAGI3"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(quit(pane));
    fs::remove_all(dir);
}

bool running(pid_t pid) {
    // A /proc stat line is "pid (name) state …". The name may itself hold ')' or spaces, so the
    // last ')' is searched for, and the state letter sits two characters after it.
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto end = stat.rfind(')');
    // A zombie ('Z') counts as ended, and so does a read without any ')'.
    return end != std::string::npos && stat.size() > end + 2 && stat[end + 2] != 'Z';
}

// Told to end while nec2c works, --crosscheck ends nec2c, removes its folder and ends
// by the signal it was sent.
TEST(HostileFilesEndToEnd, AnInterruptedCrosscheckLeavesNothingBehind) {
    // Each signal gets a fresh folder so that one round's leftovers cannot hide the next round's.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const auto dir = folderWithYagi3("tvx-crosscheck");
        const auto bin = dir / "bin";
        const auto scratch = dir / "tmp";
        fs::create_directories(bin);
        fs::create_directories(scratch);
        // The fake nec2c records its own pid and then `exec`s sleep, so the recorded pid is the
        // sleeping process.
        writeFile(bin / "nec2c",
                  "#!/bin/sh\necho $$ > '" + (dir / "nec2c.pid").string() + "'\nexec sleep 100\n");
        fs::permissions(bin / "nec2c", fs::perms::owner_all);
        // `bin` comes first on PATH, so tvx runs the fake nec2c.
        const std::string path = "PATH=" + bin.string() + ":/usr/bin:/bin";
        // TMPDIR points into `scratch`, so the crosscheck folder is made where its removal can be
        // checked.
        const std::string tmpdir = "TMPDIR=" + scratch.string();
        std::vector<char*> env = {const_cast<char*>(path.c_str()),
                                  const_cast<char*>(tmpdir.c_str()), nullptr};
        const std::string program = binary("tvx");
        const std::string design = (dir / "YAGI3.ANT").string();
        std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                                   const_cast<char*>("--crosscheck"),
                                   const_cast<char*>(design.c_str()), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Standard output of tvx is sent to /dev/null.
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t tvx = -1;
        // tvx is spawned directly, not in a pane, so it is this process's child and `waitpid`
        // yields its real end status.
        ASSERT_EQ(posix_spawn(&tvx, program.c_str(), &files, nullptr, argv.data(), env.data()), 0);
        posix_spawn_file_actions_destroy(&files);
        // The loop waits up to 1000 × 10 ms = 10 s for nec2c to start.
        for (int i = 0; i < 1000 && readFile(dir / "nec2c.pid").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string nec2c = readFile(dir / "nec2c.pid");
        ASSERT_FALSE(nec2c.empty());
        // A non-empty `scratch` before the signal shows that the crosscheck folder existed.
        EXPECT_FALSE(fs::is_empty(scratch));
        kill(tvx, signal);
        int status = 0;
        waitpid(tvx, &status, 0);
        // tvx must end by the very signal it was sent, not by a normal exit after cleaning up.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        // `stoi` reads the pid and stops at the trailing newline.
        EXPECT_FALSE(running(std::stoi(nec2c))) << signal;
        EXPECT_TRUE(fs::is_empty(scratch)) << signal;
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace tvx::e2e
