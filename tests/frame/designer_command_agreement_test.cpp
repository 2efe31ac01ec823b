// The command-line modes give what the designer shows and prints for the same design:
// --report the lines File P prints, --sweep the F6 table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_test_support.h"
#include "commands/report_command.h"
#include "commands/sweep_command.h"
#include "corrections/boom_compensation_dialog.h"
#include "corrections/correction_test_support.h"
#include "files/design_file.h"
#include "frame/tvx_program.h"
#include "menu_test_support.h"

namespace tvx {
namespace {

using testing::field;
using testing::linesOf;

// Holds a temporary folder with the three-element design written as 3EL.ANT, and the two streams
// that reportCommand writes to. design() only builds a path inside that folder; it does not check
// that the file exists, so a test can name a file it writes later.
struct ReportRun {
    test::TempFolder folder;
    std::ostringstream out, err;

    ReportRun() { folder.write("3EL.ANT", testing::kThreeElementFile); }
    std::string design(const std::string& name = "3EL.ANT") const {
        return (folder / name).string();
    }
    int run(const std::vector<std::string>& arguments) {
        return reportCommand(arguments, out, err);
    }
};

// Same arrangement as ReportRun, with the design stored as YAGI.ANT and the arguments handed to
// sweepCommand. Its streams collect everything across calls, so each instance suits one run.
struct SweepRun {
    test::TempFolder folder;
    std::ostringstream out, err;

    SweepRun() { folder.write("YAGI.ANT", testing::kThreeElementFile); }
    int run(std::vector<std::string> arguments) { return sweepCommand(arguments, out, err); }
    std::string design() const { return (folder / "YAGI.ANT").string(); }
};

// std::stod throws on a field that is not a number, which fails the test rather than yielding a
// silent zero.
double numberField(const std::string& line, const std::string& key) {
    return std::stod(field(line, key));
}

// The tolerance is relative above magnitude 1 and absolute below it. Expected 14.2 allows 2.84e-5;
// expected 0.5 allows 2e-6.
void expectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 2e-6 * std::max(1.0, std::abs(expected))) << what;
}

// The same file loaded on the form and printed with File P gives the same lines.
TEST(ReportCommand, TheLinesFileMenuPPrintsForTheSameFile) {
    ReportRun report;
    std::ostringstream out, err;
    // Goes through tvxMain, the program's own argument dispatch, so the --report switch is tested
    // as well as the report itself.
    ASSERT_EQ(tvxMain({"--report", report.design()}, out, err), 0) << err.str();
    const std::string text = out.str();
    // The command writes plain newline text. The printer file ends its lines with CR and the page
    // with a form feed, so neither may leak into the command's output.
    EXPECT_EQ(text.find_first_of("\r\f"), std::string::npos);
    const auto lines = linesOf(text);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], std::string(14, ' ') + "14.2 MHz 3 element Yagi dimensions for 3EL.ANT");
    EXPECT_EQ(lines.back(),
              std::string(12, ' ') + "* Diameters are in Millimetres. Other values are in Metres.");

    testing::DesignerRun form;
    form.folder.write("3EL.ANT", testing::kThreeElementFile);
    // Loads the design through File G by its name without extension, runs the form so the design
    // becomes ready, then prints with P.
    form.press(keys::F1).type("G").type("3EL").press(keys::Enter);
    form.runForm();
    form.press("P");
    form.command(keys::F1);
    std::string printed = form.folder.read("TVX.PRN");
    // The form feed ends the page in TVX.PRN; it is removed so that only the lines are compared.
    ASSERT_EQ(printed.back(), '\f');
    printed.pop_back();
    // Rebuilds the printed text in the command's form, one newline-ended line per printed line
    // with its last character dropped.
    std::string unix;
    for (const std::string& line : linesOf(printed))
        unix += line.substr(0, line.size() - 1) + "\n";  // each ends in CR
    EXPECT_EQ(text, unix);
}

TEST(ReportCommand, TaperedBoomCompensatedFile) {
    // Builds a tapered design and accepts the compensation dialog. The 50 typed here reappears in
    // the report as BOOM DIAM. = 50 mm. compensationState 3 must be reached before the file is
    // written, or the report would lack its compensated lines.
    testing::DialogRun run;
    run.ready();
    testing::makeTapered(run.tvx);
    run.press(keys::Enter).enter("50").enter("0").keys("R");
    boomConditionsScreen(run.tvx);
    ASSERT_EQ(run.tvx.design.compensationState, 3);
    ReportRun report;
    // Points the designer's folder at the report folder, so writeDesignFile puts TAPER.ANT where
    // report.design("TAPER.ANT") looks.
    run.tvx.environment.folder = report.folder.path();
    // The last argument tells the writer whether the design is held in feet.
    ASSERT_TRUE(writeDesignFile(run.tvx.environment.folder, "TAPER", run.tvx.design,
                                run.tvx.state.unitsFeet != 0));
    ASSERT_EQ(report.run({report.design("TAPER.ANT")}), 0) << report.out.str();
    const std::string text = report.out.str();
    for (const char* piece :
         {"Boom and Taper compensated\n", "Tapered", "BOOM DIAM. = 50 mm \n",
          "ELEMENT TO BOOM MOUNT = U-bolt w/saddle\n", " TAPERED ELEMENT DIAMETERS* \n",
          "     31.75          25.4           19.05     \n",
          " TAPERED 1/2-ELEMENT SECTION LENGTHS (Centimeters)\n"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST(SweepCommand, JsonLinesAreTheF6TableItsVswrIncluded) {
    testing::DesignerRun screen;  // the same design typed in, and F6
    screen.readyDesign();
    screen.command(keys::F6);
    // The F6 table arrays are read from index 1 to 21, so sample i of the table pairs with output
    // line i - 1.
    const SweepTables& table = screen.tvx.sweep;

    SweepRun sweep;
    ASSERT_EQ(sweep.run({sweep.design()}), 0) << sweep.err.str();
    const std::vector<std::string> lines = linesOf(sweep.out.str());
    ASSERT_EQ(lines.size(), 21u);
    for (int i = 1; i <= 21; ++i) {
        const std::string& line = lines[std::size_t(i - 1)];
        const std::string n = std::to_string(i);
        // Each field is compared at the tolerance of expectClose, so the JSON may round within
        // about two parts per million.
        expectClose(numberField(line, "frequency"), table.sweepFrequency[i], n);
        expectClose(numberField(line, "forwardGain"), table.sweepGain[i], n);
        expectClose(numberField(line, "frontToBack"), table.sweepFrontToBack[i], n);
        expectClose(numberField(line, "feedResistance"), table.sweepResistance[i], n);
        expectClose(numberField(line, "feedReactance"), table.sweepReactance[i], n);
        expectClose(numberField(line, "vswr"), table.sweepVswr[i], n);
        // This design is not resonant within the band: no sample is the resonance.
        EXPECT_EQ(field(line, "resonance"), "false") << n;
    }
    // The first line's frequency is above the last one's, so both the table and the JSON lines run
    // from the highest frequency down.
    EXPECT_GT(numberField(lines[0], "frequency"), numberField(lines[20], "frequency"));
    // The dispatch of the program's command line.
    std::ostringstream out, err;
    // The --sweep switch through tvxMain must give the same bytes as calling sweepCommand
    // directly.
    EXPECT_EQ(tvxMain({"--sweep", sweep.design()}, out, err), 0);
    EXPECT_EQ(out.str(), sweep.out.str());
}

}  // namespace
}  // namespace tvx
