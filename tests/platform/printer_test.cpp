// Reports to a file or a command: CR LF lines, a form feed at the end, failures told
// to the caller and never fatal.
#include <gtest/gtest.h>

#include "platform/file_test_support.h"
#include "platform/printer.h"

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

}  // namespace
}  // namespace tvx
