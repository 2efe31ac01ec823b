/*
 * Tests the pattern command and the plot command's pattern picture against the analysed
 * three-element example. The expected values come from the pattern tables and the drawing code
 * themselves. In JSON the command writes one line per degree from 0 to 360 and then a summary
 * line. In CSV it writes a header and then one row per degree. A missing file exits with 1 and a
 * JSON error line. A refused argument list exits with 2, prints usage on err and writes nothing on
 * out.
 */
#include "frame/pattern_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "frame/batch_analysis.h"
#include "frame/plot_command.h"
#include "menu_test_support.h"
#include "plots/pattern_drawing.h"
#include "plots/pattern_plot.h"
#include "support/png_image.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

// std::getline drops a trailing newline without adding an empty last element, so the count equals
// the number of printed lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

struct Folder {
    test::TempFolder folder;
    // Each Folder writes the example into its own temporary folder, so tests share no files.
    Folder() { folder.write("YAGI3.ANT", testing::kThreeElementFile); }
    std::string design() const { return (folder / "YAGI3.ANT").string(); }
};

// The tables the command works from: the design analysed as the designer does it.
PatternTables tablesOf(const std::string& path) {
    std::string error;
    // The expected figures are worked out from the same analysed design, so the comparisons check
    // the rows' format and layout.
    const auto tvx = loadAnalysedDesign(path, error);
    EXPECT_TRUE(tvx) << error;
    return patternTables(patternSourceOf(*tvx));
}

TEST(PatternCommand, JsonLinesPerAngleAndASummary) {
    Folder f;
    std::ostringstream out, err;
    ASSERT_EQ(patternCommand({f.design()}, out, err), 0) << err.str();
    const auto rows = lines(out.str());
    // 361 angle rows (0 to 360 inclusive) plus the summary make 362.
    ASSERT_EQ(rows.size(), 362u);
    const PatternTables tables = tablesOf(f.design());
    for (int a : {0, 90, 180, 270, 360}) {
        char expected[128];
        // With %.7g, whole values such as -50 or 0 print without a decimal point.
        std::snprintf(expected, sizeof expected,
                      "{\"angle\":%d,\"azimuth\":%.7g,\"elevation\":%.7g}", a, tables.azimuth[a],
                      tables.elevation[a]);
        EXPECT_EQ(rows[a], expected);
    }
    // Index 12 is just past {"angle":90, so azimuth must be the first field after the angle.
    EXPECT_EQ(rows[90].find("\"azimuth\":-50,"), 12u) << rows[90];  // the element-factor null
    EXPECT_EQ(rows[180], "{\"angle\":180,\"azimuth\":0,\"elevation\":0}");
    const std::string& summary = rows[361];
    EXPECT_EQ(summary.find("{\"file\":\"" + f.design() + "\",\"forwardGain\":7.46"), 0u) << summary;
    // Both planes peak at 180 degrees.
    EXPECT_NE(summary.find("\"peakAzimuth\":180,\"peakElevation\":180,"), std::string::npos);
    char beamwidths[128];
    std::snprintf(beamwidths, sizeof beamwidths,
                  "\"beamwidthAzimuth\":%.7g,\"beamwidthElevation\":%.7g}",
                  *beamwidth(tables.azimuth, 180), *beamwidth(tables.elevation, 180));
    EXPECT_NE(summary.find(beamwidths), std::string::npos) << summary;
}

TEST(PatternCommand, CsvRowsUnderTheirHeader) {
    Folder f;
    std::ostringstream out, err;
    ASSERT_EQ(patternCommand({"--csv", f.design()}, out, err), 0);
    const auto rows = lines(out.str());
    ASSERT_EQ(rows.size(), 362u);
    EXPECT_EQ(rows[0], "angle,azimuth,elevation");
    // The header shifts every angle down one row, so angle 180 is row 181.
    EXPECT_EQ(rows[181], "180,0,0");
    EXPECT_EQ(rows[91].find("90,-50,"), 0u);
}

TEST(PatternCommand, NoCrossingGivesNullBeamwidths) {
    // Two elements in one place: the same power every way in elevation.
    Tvx tvx;
    tvx.design.frequency = 14.2f;
    tvx.design.elementCount = 2;
    tvx.analysis.currentRe[1] = tvx.analysis.currentRe[2] = 0.01f;
    // The summary is the last line. A flat elevation pattern reports its peak at angle 0 and has
    // no crossing to measure.
    const std::string summary = lines(patternJsonLines(tvx, "X")).back();
    EXPECT_NE(summary.find("\"peakElevation\":0,"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"beamwidthElevation\":null}"), std::string::npos) << summary;
}

TEST(PatternCommand, FailuresAsAnalyzeAndRefusedCommandLines) {
    Folder f;
    std::ostringstream out, err;
    EXPECT_EQ(patternCommand({"NOWHERE"}, out, err), 1);
    EXPECT_EQ(out.str(), "{\"file\":\"NOWHERE\",\"error\":\"no such file\"}\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--json"}, {f.design(), f.design()}}) {
        std::ostringstream o, e;
        EXPECT_EQ(patternCommand(args, o, e), 2);
        EXPECT_NE(e.str().find("Usage: tvx --pattern FILE.ANT [--csv]"), std::string::npos);
        EXPECT_EQ(o.str(), "");
    }
}

TEST(PlotPatternCommand, ThePictureIsTheVgaPlotOfF3) {
    Folder f;
    const std::string picture = (f.folder / "plot.png").string();
    std::ostringstream out, err;
    ASSERT_EQ(
        plotCommand({"pattern", f.design(), "-o", picture, "--elevation", "--linear"}, out, err), 0)
        << err.str();
    const auto image = test::readPngImage(picture);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);

    // The same drawing made here, pixel for pixel.
    std::string error;
    const auto tvx = loadAnalysedDesign(f.design(), error);
    const PatternTables tables = patternTables(patternSourceOf(*tvx));
    const PatternProfile& vga = patternProfile(12);
    Framebuffer fb(vga.mode, loadVgaFont(kConsoleFontDirectory, 16));
    drawPatternScreen(fb, vga, tables,
                      patternLabelsOf(*tvx, tables, PatternPlane::elevation, PatternScale::linear),
                      15);
    int differences = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            differences += image.at(x, y) != fb.pixel(x, y);
    // The saved PNG must equal the framebuffer drawn here in every one of its 640 × 480 pixels.
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(fb.text(28, 62, 15), "FILE: yagi3.ant");
    EXPECT_EQ(image.at(551, 232), 15);  // elevation: the front at the right

    std::ostringstream o, e;
    // A --log pattern plot is refused with exit code 2.
    EXPECT_EQ(plotCommand({"pattern", f.design(), "-o", picture, "--log"}, o, e), 2);
}

}  // namespace
}  // namespace tvx
