// What a command did, told on the main screen: where File P, the resonance list's P and
// a save put their output. The notice stands in the message box, never over the form,
// until the form's next key, which then does what it always does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "menu_test_support.h"
#include "screen/report_printer.h"
#include "support/printer_setting.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// The form area, rows 4 to 23, columns 2 to 49.
std::vector<std::string> formArea(const DesignerRun& run) {
    std::vector<std::string> rows;
    for (int row = 4; row <= 23; ++row)
        rows.push_back(run.screen.text(row, 2, 48));
    return rows;
}

using test::PrinterSetting;

struct NoticeCase {
    const char* what;
    std::vector<std::string> keys;  // from the ready form
    std::vector<std::string> lines;
    const char* printer = nullptr;  // TVX_PRINTER, when set
};

TEST(CommandNotice, TellsWhereTheOutputWentUntilTheNextKey) {
    const NoticeCase cases[] = {
        {"File P", {keys::F1, "P"}, {"Report added to", "TVX.PRN"}},
        {"File P to a command",
         {keys::F1, "P"},
         {"Report sent to command", "cat >/dev/null"},
         "|cat >/dev/null"},
        {"resonance list P", {keys::F2, "E", "V", "P"}, {"Report added to", "TVX.PRN"}},
        {"save", {keys::F1, "S", "B", "E", "A", "M", keys::Enter, "x"}, {"Saved BEAM.ANT"}},
    };
    for (const NoticeCase& c : cases) {
        const PrinterSetting printer(c.printer ? c.printer : "");
        DesignerRun run;
        run.readyDesign();
        const auto form = formArea(run);
        for (const std::string& key : c.keys)
            run.press(key);
        EXPECT_FALSE(run.runForm()) << c.what;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_TRUE(run.shows(18 + int(i), 53, c.lines[i])) << c.what << " " << i;
        EXPECT_EQ(formArea(run), form) << c.what;  // never over the form
        EXPECT_TRUE(run.shows(24, 72, "Metric")) << c.what;

        run.press(keys::Down);  // the next key goes, and still does its work
        EXPECT_FALSE(run.runForm()) << c.what;
        for (int row = 18; row <= 21; ++row)
            EXPECT_EQ(run.screen.text(row, 51, 28), std::string(28, ' ')) << c.what << " " << row;
        EXPECT_EQ(run.tvx.state.formRow, 5) << c.what;
    }
}

// A printer file outside the working folder is named with its path; one too long for
// the box keeps its end.
TEST(CommandNotice, LongPrinterPathsKeepTheirEnd) {
    DesignerRun run;
    const std::string path = (run.folder / std::string(90, 'x')).string() + "/REPORT.PRN";
    const auto lines = reportDestination(run.tvx.environment.folder, {false, path}, 26);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Report added to");
    EXPECT_EQ(lines[1].substr(0, 3), "...");
    EXPECT_EQ(lines[3].substr(lines[3].size() - 11), "/REPORT.PRN");
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 26u);
    EXPECT_EQ(reportDestination(run.tvx.environment.folder,
                                {false, (run.folder / "TVX.PRN").string()}, 26),
              (std::vector<std::string>{"Report added to", "TVX.PRN"}));
}

}  // namespace
}  // namespace tvx
