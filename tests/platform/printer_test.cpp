// Reports to a file or a command: CR LF lines, a form feed at the end, failures told
// to the caller and never fatal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/file_size_limit.h"
#include "platform/file_test_support.h"
#include "platform/printer.h"
#include "support/child_process.h"

namespace tvx {
namespace {

TEST(PrinterTargetTest, SettingNamesFileOrCommand) {
    struct Case {
        const char* setting;
        bool command;
        std::string where;
    };
    const Case cases[] = {
        {nullptr, false, "TVX.PRN"},
        {"", false, "TVX.PRN"},
        {"/tmp/report.txt", false, "/tmp/report.txt"},
        {"|lp -d office", true, "lp -d office"},
    };
    for (const Case& c : cases) {
        const PrinterTarget target = printerTarget(c.setting);
        EXPECT_EQ(target.command, c.command) << (c.setting ? c.setting : "(none)");
        EXPECT_EQ(target.where, c.where) << (c.setting ? c.setting : "(none)");
    }
}

TEST(PrintJobTest, FileGetsCrLfLinesAndFormFeedAndReportsAppend) {
    testing::TemporaryFolder folder;
    const PrinterTarget target{false, (folder / "TVX.PRN").string()};
    for (int report = 0; report < 2; ++report) {
        PrintJob job(target);
        ASSERT_TRUE(job.ok());
        EXPECT_TRUE(job.printLine("YAGI  144 MHz"));
        EXPECT_TRUE(job.printLine("Z = 50 Ω"));
        EXPECT_TRUE(job.printLine(""));
        EXPECT_TRUE(job.endReport());
    }
    const std::string one = "YAGI  144 MHz\r\nZ = 50 Ω\r\n\r\n\f";
    EXPECT_EQ(folder.read("TVX.PRN"), one + one);
}

TEST(PrintJobTest, CommandGetsTheReport) {
    testing::TemporaryFolder folder;
    const std::string out = (folder / "piped").string();
    PrintJob job(PrinterTarget{true, "cat > '" + out + "'"});
    ASSERT_TRUE(job.ok());
    EXPECT_TRUE(job.printLine("line"));
    EXPECT_TRUE(job.endReport());
    EXPECT_EQ(folder.read("piped"), "line\r\n\f");
}

TEST(PrintJobTest, UnusableTargetsFailWithoutHarm) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directory(folder / "adir");
    const PrinterTarget targets[] = {
        {false, (folder / "adir").string()},
        {false, (folder / "missing" / "TVX.PRN").string()},
        {true, "exit 3"},
        {true, "no-such-printer-command-xyz"},
        {true, "head -c 1 >/dev/null"},  // stops reading early: a broken pipe
    };
    for (const PrinterTarget& target : targets) {
        PrintJob job(target);
        bool fine = job.ok();
        for (int i = 0; i < 2000 && fine; ++i)
            fine = job.printLine(std::string(100, 'x'));
        fine = job.endReport() && fine;
        EXPECT_FALSE(fine) << target.where;
        EXPECT_FALSE(job.ok()) << target.where;
        EXPECT_FALSE(job.printLine("after the end")) << target.where;
    }
}

// Whether a process runs (a zombie, ended but not yet reaped, does not).
bool running(const std::string& pidText) {
    std::ifstream stat("/proc/" + std::to_string(std::stoi(pidText)) + "/stat");
    std::string pid, name, state;
    return static_cast<bool>(stat >> pid >> name >> state) && state != "Z";
}

std::string waitForFile(const testing::TemporaryFolder& folder, const std::string& name) {
    for (int i = 0; i < 500 && folder.read(name).empty(); ++i)
        usleep(10000);
    return folder.read(name);
}

// A printer command that never finishes is given up when the caller says so, or when
// its time runs out; the command and what it started end with it.
TEST(PrintJobTest, AHangingCommandIsGivenUpAndItsProcessGroupEnds) {
    for (const bool byKey : {true, false}) {
        testing::TemporaryFolder folder;
        const std::string command = "cd '" + folder.path().string() +
                                    "' && sleep 100 & echo $! > '" + (folder / "child").string() +
                                    "'; echo $$ > '" + (folder / "shell").string() + "'; wait";
        PrintJob job(PrinterTarget{true, command});
        ASSERT_TRUE(job.printLine("line"));
        int asked = 0;
        const auto abandon = [&] {
            ++asked;
            return byKey && !waitForFile(folder, "shell").empty();
        };
        EXPECT_FALSE(job.endReport(abandon, std::chrono::milliseconds(byKey ? 60000 : 400)));
        EXPECT_GT(asked, 0);
        ASSERT_FALSE(waitForFile(folder, "child").empty());
        EXPECT_FALSE(running(folder.read("shell"))) << byKey;
        for (int i = 0; i < 100 && running(folder.read("child")); ++i)
            usleep(10000);
        EXPECT_FALSE(running(folder.read("child"))) << byKey;
    }
}

// What a printer command says ("request id is ...") would land on the full-screen
// display: it goes nowhere.
TEST(PrintJobTest, ACommandsOutputAndErrorsStayOffTheScreen) {
    testing::TemporaryFolder folder;
    const std::string screen = (folder / "screen").string();
    const int status = test::exitOfChild([&] {
        const int fd = open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        PrintJob job(
            PrinterTarget{true, "cat >/dev/null; echo request id is lp-42; echo oops >&2"});
        job.printLine("report");
        return job.endReport() ? 7 : 1;
    });
    EXPECT_EQ(status, 7);
    EXPECT_EQ(folder.read("screen"), "");
}

// A disk that fills (here a file-size limit) in the middle of a report: the printer
// file keeps the reports before it and no part of this one.
TEST(PrintJobTest, AReportThatDoesNotFitLeavesThePrinterFileAsItWas) {
    testing::TemporaryFolder folder;
    folder.write("TVX.PRN", "earlier report\f");
    const int status = test::exitOfChild([&] {
        letWritesFailAtFileSizeLimit();
        const rlimit limit{100, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        PrintJob job(PrinterTarget{false, (folder / "TVX.PRN").string()});
        for (int i = 0; i < 20; ++i)
            job.printLine("a line of the dimensions sheet");
        return job.endReport() ? 1 : 7;
    });
    EXPECT_EQ(status, 7);
    EXPECT_EQ(folder.read("TVX.PRN"), "earlier report\f");
}

}  // namespace
}  // namespace tvx
