// tvx --report: the dimensions sheet of a design file on stdout, with the analysis's
// results and in feet; failures as --analyze gives them. And tvx --plot view.
#include "commands/report_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "commands/batch_analysis.h"
#include "commands/command_test_support.h"
#include "commands/plot_command.h"
#include "files/design_file.h"
#include "model/number_text.h"
#include "support/png_image.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx {
namespace {

using testing::linesOf;

// Each test's own temporary folder holds 3EL.ANT; design(name) also gives paths for other files a
// test writes there, such as BAD.ANT.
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

TEST(ReportCommand, ResultsAreThoseOfTheAnalysis) {
    ReportRun report;
    ASSERT_EQ(report.run({report.design()}), 0);
    std::string error;
    const auto tvx = loadAnalysedDesign(report.design(), error);
    ASSERT_TRUE(tvx) << error;
    const Results& r = tvx->results;
    std::string results;
    for (const std::string& line : linesOf(report.out.str()))
        if (line.rfind("      GAIN:", 0) == 0) results = line;
    ASSERT_FALSE(results.empty()) << report.out.str();
    EXPECT_NEAR(readNumber(results.substr(11)), r.forwardGain, 0.005);
    EXPECT_NEAR(readNumber(results.substr(results.find("F/B:") + 4)), r.frontToBack, 0.005);
    EXPECT_NEAR(readNumber(results.substr(results.find("IMP.:") + 5)), r.feedResistance, 0.05);
    // The reactance's sign is the character just before "j" and its size follows it. A reactance
    // of -12.3 would show '-' there and read 12.3 after the j.
    const std::size_t j = results.find("j");
    EXPECT_EQ(results[j - 1], r.feedReactance < 0 ? '-' : '+');
    EXPECT_NEAR(readNumber(results.substr(j + 1)), std::fabs(r.feedReactance), 0.05);
}

TEST(ReportCommand, FeetGivesTheSheetInFeetAndInches) {
    ReportRun report;
    ASSERT_EQ(report.run({"--feet", report.design()}), 0) << report.err.str();
    const auto lines = linesOf(report.out.str());
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[7].substr(7, 10), "Refl.     ");
    EXPECT_NEAR(readNumber(lines[7].substr(22, 9)), 10.5634 * 3.2808399, 1e-4);
    EXPECT_NEAR(readNumber(lines[7].substr(37, 7)), 25 * 0.03937008, 1e-4);
    EXPECT_EQ(lines.back(),
              std::string(12, ' ') + "* Diameters are in Inches. Other values are in Feet.");
}

TEST(ReportCommand, DesignsThatFailGiveTheErrorObjectOfAnalyze) {
    ReportRun report;
    report.folder.write("BAD.ANT", "not a design\r\n");
    for (const std::string& path : {report.design("BAD.ANT"), std::string("NOWHERE")}) {
        ReportRun run;
        bool analysed = true;
        // The expected text comes from analyseFileAsJson itself, so the report must print the
        // analysis error object unchanged. analysed turning false confirms each path really fails.
        const std::string expected = analyseFileAsJson(path, analysed) + "\n";
        EXPECT_FALSE(analysed);
        EXPECT_EQ(run.run({path}), 1) << path;
        EXPECT_EQ(run.out.str(), expected);
    }
}

TEST(ReportCommand, RefusesCommandLinesItCannotFollow) {
    // The cases are: no file, two files, a switch the report does not take, and --feet with no
    // file.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"A.ANT", "B.ANT"}, {"A.ANT", "--csv"}, {"--feet"}};
    for (const auto& arguments : cases) {
        ReportRun report;
        EXPECT_EQ(report.run(arguments), 2);
        EXPECT_NE(report.err.str().find("Usage: tvx --report FILE.ANT"), std::string::npos);
        EXPECT_EQ(report.out.str(), "");
    }
}

TEST(PlotView, PictureIsTheAntennaViewOnVga) {
    ReportRun report;
    const std::string picture = (report.folder / "view.png").string();
    std::ostringstream out, err;
    ASSERT_EQ(plotCommand({"view", report.design(), "-o", picture}, out, err), 0) << err.str();
    const auto image = test::readPngImage(picture);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    // The view's pixels are checked at fixed points: colour 15 marks the boom and the reflector, 0
    // the background.
    EXPECT_EQ(image.at(340, 30), 10);  // the separator in the colour the view opens with
    // The boom from 30 + (450 - 6.33802 x 14.2 x 0.75) / 4 = 125.6 down to about 247.
    EXPECT_EQ(image.at(170, 120), 0);
    EXPECT_EQ(image.at(170, 180), 15);
    EXPECT_EQ(image.at(170, 255), 0);
    EXPECT_EQ(image.at(100, 126), 15);  // the reflector across it
}

}  // namespace
}  // namespace tvx
