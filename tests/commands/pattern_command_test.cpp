#include "commands/pattern_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "commands/batch_analysis.h"
#include "commands/command_test_support.h"
#include "commands/plot_command.h"
#include "plots/pattern_drawing.h"
#include "plots/pattern_plot.h"
#include "support/png_image.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx {
namespace {

struct Folder {
    test::TempFolder folder;
    Folder() { folder.write("YAGI3.ANT", testing::kThreeElementFile); }
    std::string design() const { return (folder / "YAGI3.ANT").string(); }
};

// Degrees count from the forward direction, as NEC-2 output and the --nec deck (azimuth
// 0 towards the directors) read them.
TEST(PatternCommand, JsonLinesPerAngleFromTheFrontAndASummary) {
    Folder f;
    std::ostringstream out, err;
    ASSERT_EQ(patternCommand({f.design()}, out, err), 0) << err.str();
    const auto rows = testing::linesOf(out.str());
    ASSERT_EQ(rows.size(), 362u);
    EXPECT_EQ(rows[0], "{\"angle\":0,\"azimuth\":0,\"elevation\":0}");
    EXPECT_EQ(rows[360], rows[0].substr(0, 9) + "360" + rows[0].substr(10));
    EXPECT_EQ(rows[90].find("{\"angle\":90,\"azimuth\":-50,"), 0u) << rows[90];  // element null
    for (int a = 1; a < 180; ++a)  // the two sides of the boom alike
        EXPECT_EQ(rows[a].substr(rows[a].find(',')), rows[360 - a].substr(rows[360 - a].find(',')))
            << a;
    // The rear, in both planes, is the front-to-back ratio down.
    std::string error;
    const auto tvx = loadAnalysedDesign(f.design(), error);
    ASSERT_TRUE(tvx) << error;
    const PatternTables tables = patternTables(patternSourceOf(tvx->design, tvx->analysis));
    char rear[128];
    std::snprintf(rear, sizeof rear, "{\"angle\":180,\"azimuth\":%.7g,\"elevation\":%.7g}",
                  tables.azimuth[0], tables.elevation[0]);
    EXPECT_EQ(rows[180], rear);
    EXPECT_NEAR(tables.azimuth[0], -tvx->results.frontToBack, 0.05);

    const std::string& summary = rows[361];
    EXPECT_EQ(summary.find("{\"file\":\"" + f.design() + "\",\"forwardGain\":7.46"), 0u) << summary;
    EXPECT_NE(summary.find("\"peakAzimuth\":0,\"peakElevation\":0,"), std::string::npos) << summary;
    char beamwidths[128];  // as F3 labels them
    std::snprintf(beamwidths, sizeof beamwidths,
                  "\"beamwidthAzimuth\":%.7g,\"beamwidthElevation\":%.7g}",
                  *beamwidth(tables.azimuth, 180), *beamwidth(tables.elevation, 180));
    EXPECT_NE(summary.find(beamwidths), std::string::npos) << summary;
}

TEST(PatternCommand, CsvRowsUnderTheirHeader) {
    Folder f;
    std::ostringstream out, err;
    ASSERT_EQ(patternCommand({"--csv", f.design()}, out, err), 0);
    const auto rows = testing::linesOf(out.str());
    ASSERT_EQ(rows.size(), 362u);
    EXPECT_EQ(rows[0], "angle,azimuth,elevation");
    EXPECT_EQ(rows[1], "0,0,0");
    EXPECT_EQ(rows[91].find("90,-50,"), 0u);
    EXPECT_EQ(rows[181].find("180,-17.9"), 0u) << rows[181];
}

// Two elements a quarter wave apart fed a quarter period apart radiate one way only:
// the peak is 0 when the front element leads, 180 when it lags.
TEST(PatternCommand, PeaksPointWhereTheBeamPoints) {
    for (const float lead : {1.0f, -1.0f}) {
        Tvx tvx;
        tvx.design.frequency = 14.2f;
        tvx.design.elementCount = 2;
        tvx.analysis.frontDistance[1] = 300.0f / 14.2f / 4;  // the rear element
        tvx.analysis.currentIm[1] = lead * 0.01f;
        tvx.analysis.currentRe[2] = 0.01f;  // the front one
        const auto rows =
            testing::linesOf(patternJsonLines(tvx.design, tvx.analysis, tvx.results, "X"));
        // The elevation plane has no element factor: its peak is too flat for a single
        // to tell the whole degrees next to it apart.
        const char* peak = lead > 0 ? "\"peakAzimuth\":0," : "\"peakAzimuth\":180,";
        EXPECT_NE(rows.back().find(peak), std::string::npos) << lead << " " << rows.back();
        const std::string& front = rows[lead > 0 ? 0 : 180];
        EXPECT_NE(front.find(",\"azimuth\":0,\"elevation\":"), std::string::npos) << front;
        const std::string& back = rows[lead > 0 ? 180 : 0];
        EXPECT_TRUE(back.ends_with(",\"azimuth\":-50,\"elevation\":-50}")) << back;
    }
}

TEST(PatternCommand, NoCrossingGivesNullBeamwidths) {
    // Two elements in one place: the same power every way in elevation.
    Tvx tvx;
    tvx.design.frequency = 14.2f;
    tvx.design.elementCount = 2;
    tvx.analysis.currentRe[1] = tvx.analysis.currentRe[2] = 0.01f;
    const std::string summary =
        testing::linesOf(patternJsonLines(tvx.design, tvx.analysis, tvx.results, "X")).back();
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
    const PatternTables tables = patternTables(patternSourceOf(tvx->design, tvx->analysis));
    const PatternProfile& vga = patternProfile(12);
    Framebuffer fb(vga.mode, loadVgaFont(kConsoleFontDirectory, 16));
    drawPatternScreen(fb, vga, tables,
                      patternLabelsOf(tvx->design, tvx->results, tvx->state, tables,
                                      PatternPlane::elevation, PatternScale::linear),
                      15);
    int differences = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            differences += image.at(x, y) != fb.pixel(x, y);
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(fb.text(28, 62, 15), "FILE: yagi3.ant");
    EXPECT_EQ(image.at(551, 232), 15);  // elevation: the front at the right

    std::ostringstream o, e;
    EXPECT_EQ(plotCommand({"pattern", f.design(), "-o", picture, "--log"}, o, e), 2);
}

}  // namespace
}  // namespace tvx
