/*
 * Carries out the user steps that the designer's end-to-end tests share: it prepares folders with
 * tvxsetup and a written YAGI3.ANT, drives the designer's menus through a TmuxPane and reads
 * results back from fixed screen rows. The helpers use ASSERT, which returns only from the helper
 * itself, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop a test. Each helper waits for a
 * known prompt before it sends the next key.
 */
#include "e2e/designer_steps.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tvx::e2e {

// folderWithYagi3 writes this text with printf '%s', so the backslash escapes here are C's own
// escapes. The file receives real CR LF bytes that printf never interprets.
const char* const kYagi3 =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.5634 \r\n 9.99296 \r\n 9.29577 \r\n"
    " 3.16901 \r\n 3.16901 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

std::filesystem::path preparedFolder(const std::string& name) {
    const auto dir = freshFolder(name);
    const std::string command = "cd " + shellQuote(dir.string()) + " && " +
                                shellQuote(binary("tvxsetup")) + " --defaults > /dev/null";
    // The failure is an EXPECT, so the folder is returned and the test continues even when
    // tvxsetup fails.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return dir;
}

std::filesystem::path folderWithYagi3(const std::string& name) {
    const auto dir = preparedFolder(name);
    const std::string write =
        "printf '%s' " + shellQuote(kYagi3) + " > " + shellQuote((dir / "YAGI3.ANT").string());
    EXPECT_EQ(std::system(write.c_str()), 0);
    return dir;
}

void startDesigner(const TmuxPane& pane) {
    ASSERT_TRUE(pane.waitFor("Press any key to continue")) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor(" Select Mode ")) << pane.capture();
}

void loadDesign(const TmuxPane& pane, const std::string& name) {
    pane.sendKeys("F1");
    ASSERT_TRUE(pane.waitFor(" File Menu ")) << pane.capture();
    pane.sendText("G");
    // This waits until the file list shows name before Enter is pressed.
    ASSERT_TRUE(pane.waitFor(name)) << pane.capture();
    pane.sendKeys("Enter");
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    // Waiting for quiet lets the results finish drawing before callers read rows.
    ASSERT_TRUE(pane.waitForQuiet());
}

void enterValue(const TmuxPane& pane, const std::string& value) {
    pane.sendText(value);
    pane.sendKeys("Enter");
}

void typeYagi3(const TmuxPane& pane) {
    pane.sendText("M");
    ASSERT_TRUE(pane.waitFor("Enter the antenna parameters")) << pane.capture();
    for (const char* value : {"14.2", "10.5634", "9.99296", "3.16901"})
        enterValue(pane, value);
    ASSERT_TRUE(pane.waitFor("Will all elements be the same diam.?")) << pane.capture();
    pane.sendText("Y");
    for (const char* value : {"1", "25", "3.16901", "9.29577"})
        enterValue(pane, value);
    ASSERT_TRUE(pane.waitFor("INPUT IMPEDANCE")) << pane.capture();
    ASSERT_TRUE(pane.waitForQuiet());
}

std::string resultLines(const TmuxPane& pane) {
    std::string lines;
    // These are fixed screen rows of the results box: tests read the gain from row 5 and the
    // reactance after "j" from row 10.
    for (int row : {5, 7, 9, 10, 12})
        lines += pane.row(row) + "\n";
    return lines;
}

double numberAfter(const std::string& row, const std::string& label) {
    const auto at = row.find(label);
    // atof skips leading blanks and stops at the first character that is not part of a number, so
    // " 9.87 dBi" gives 9.87. The -1e9 sentinel fails any comparison against a positive bound.
    return at == std::string::npos ? -1e9 : std::atof(row.c_str() + at + label.size());
}

SnapshotFolder snapshotFolder(const std::string& name) {
    SnapshotFolder folder{folderWithYagi3(name), {}};
    folder.shots = folder.dir / "shots";
    std::filesystem::create_directories(folder.shots);
    return folder;
}

bool waitForSnapshots(const TmuxPane& pane, const std::filesystem::path& shots, int count) {
    // This polls up to 100 times and lets the pane settle between counts. Only .png files count.
    for (int i = 0; i < 100; ++i) {
        int written = 0;
        for (const auto& entry : std::filesystem::directory_iterator(shots))
            written += entry.path().extension() == ".png";
        if (written >= count) return true;
        pane.waitForQuiet(50, 100);
    }
    return false;
}

std::filesystem::path firstSnapshot(const TmuxPane& pane, const std::filesystem::path& shots) {
    if (!waitForSnapshots(pane, shots, 1)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        if (entry.path().extension() == ".png") return entry.path();
    return {};
}

void quit(const TmuxPane& pane, bool changed) {
    pane.sendKeys("C-q");
    ASSERT_TRUE(pane.waitFor("QUIT ?")) << pane.capture();
    pane.sendText("Y");
    if (changed) {
        // With changed, the warning must appear, and "x" passes it without saving.
        ASSERT_TRUE(pane.waitFor("is not saved.")) << pane.capture();
        pane.sendText("x");
    }
    ASSERT_TRUE(pane.waitForExit()) << pane.capture();
}

}  // namespace tvx::e2e
