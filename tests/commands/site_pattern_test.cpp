// --pattern and the pattern and elevation plots where the site options put the beam:
// the one parser they share with --analyze, the take-off figures against the engine's,
// and the elevation table's layout over ground.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "commands/batch_analysis.h"
#include "commands/command_test_support.h"
#include "commands/json_text.h"
#include "plots/elevation_plot.h"
#include "precise/precise_engine.h"
#include "precise/site_analysis.h"
#include "support/png_image.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx {
namespace {

using testing::Outcome;
using testing::run;

struct Site {
    test::TempFolder folder;
    std::string design;
    precise::PreciseEngine engine;
    precise::SiteAnalysis analysis;

    Site() {
        folder.write("YAGI.ANT", testing::kThreeElementFile);
        design = (folder / "YAGI.ANT").string();
        std::string error;
        const auto tvx = loadAnalysedDesign(design, error);
        EXPECT_TRUE(tvx) << error;
        EXPECT_EQ(engine.analyse(tvx->design, false).status, precise::Status::solved);
    }
    // The 3-element beam 15 m over average ground, as the engine puts it.
    const precise::SiteFigures& overAverageGround() {
        return analysis.analyse(engine.geometry(), {precise::GroundKind::real, 0.005, 13}, 15, {});
    }
    std::string picture() const { return (folder / "out.png").string(); }
};

double field(const std::string& line, const std::string& name) {
    const auto at = line.find("\"" + name + "\":");
    EXPECT_NE(at, std::string::npos) << name << " in " << line;
    return at == std::string::npos ? NAN : std::stod(line.substr(at + name.size() + 3));
}

TEST(SiteOptions, PatternAndPlotsRefuseWhatAnalyzeRefuses) {
    Site s;
    const std::string d = s.design, o = s.picture();
    const std::vector<std::vector<std::string>> heads = {
        {"--pattern", d}, {"--plot", "pattern", d, "-o", o}, {"--plot", "elevation", d, "-o", o}};
    const struct {
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {{"--height", "0", "--ground", "average"}, "--height takes"},
        {{"--height", "10", "--ground", "-0.005,13"}, "conductivity is negative"},
        {{"--height", "10", "--ground", "0.005,0.5"}, "permittivity is below 1"},
        {{"--height", "10", "--ground", "clay"}, "--ground takes"},
        {{"--height", "1", "--ground", "sea", "--height", "2"}, "--height is given more than once"},
        {{"--height", "1", "--ground", "sea", "--ground", "sea"},
         "--ground is given more than once"},
        {{"--height", "10", "--ground", "sea", "--feet", "--feet"},
         "--feet is given more than once"},
        {{"--height", "10"}, "--height needs --ground"},
        {{"--height", "10", "--ground", "sea", "--model", "designer"}, "need the precise model"},
        // Below the lowest height the design may take: its error line and the cause.
        {{"--height", "0.025", "--ground", "perfect"}, "the height is at or below"},
        {{"--height", "10", "--ground", "perfect", "--stack", "2h", "--stack-spacing", "10"},
         "touch or overlap"},
    };
    for (const auto& head : heads)
        for (const auto& c : cases) {
            auto arguments = head;
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            const Outcome r = run(arguments);
            EXPECT_EQ(r.status, 2) << head[1] << " " << c.message;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
            EXPECT_EQ(r.out.find("takeOffAngle"), std::string::npos) << r.out;
            EXPECT_EQ(test::readPngImage(o).width, 0) << c.message;  // no picture written
        }
    // The elevation plot has nothing to draw without a height.
    const Outcome bare = run({"--plot", "elevation", d, "-o", o});
    EXPECT_EQ(bare.status, 2);
    EXPECT_NE(bare.err.find("--plot elevation needs --height H and --ground G"), std::string::npos)
        << bare.err;
}

// The summary carries the engine's lobe figures; the elevation column holds the sky from
// the front horizon (0) over the zenith (90) to the rear horizon (180) and the floor
// under the ground; the azimuth column is the cut at the take-off angle. Both planes'
// 0 dB is the gain at take-off.
TEST(SitePattern, TakeOffFiguresAreTheEnginesAndTheTableHoldsTheSky) {
    Site s;
    const Outcome r = run({"--pattern", s.design, "--height", "15", "--ground", "average"});
    ASSERT_EQ(r.status, 0) << r.err;
    const precise::SiteFigures& f = s.overAverageGround();
    ASSERT_EQ(f.status, precise::Status::solved);
    const auto rows = testing::linesOf(r.out);
    ASSERT_EQ(rows.size(), 362u);
    const std::string& summary = rows[361];
    EXPECT_NE(summary.find(",\"takeOffAngle\":" + jsonNumber(f.lobe.takeOff) +
                           ",\"gainAtTakeOff\":" + jsonNumber(f.lobe.gain) +
                           ",\"elevationBeamwidth\":" + jsonNumber(f.lobe.beamwidth) +
                           ",\"frontToBackAtTakeOff\":" + jsonNumber(f.lobe.frontToBack)),
              std::string::npos)
        << summary;
    EXPECT_EQ(field(summary, "forwardGain"), field(summary, "gainAtTakeOff"));
    EXPECT_EQ(field(summary, "peakElevation"), std::round(f.lobe.takeOff)) << summary;
    EXPECT_EQ(field(summary, "peakAzimuth"), 0);

    const precise::Solver& solver = s.analysis.solver();
    for (int a : {5, 19, 45, 90, 120, 170}) {  // elevation a forward, 180 - a to the rear
        const double expected = precise::gainAtElevation(solver, a) - f.lobe.gain;
        EXPECT_NEAR(field(rows[a], "elevation"), expected, 1e-3) << rows[a];
        const double around = precise::gainAt(solver, f.lobe.takeOff, a) - f.lobe.gain;
        EXPECT_NEAR(field(rows[a], "azimuth"), around, 1e-3) << rows[a];
    }
    EXPECT_NEAR(field(rows[0], "azimuth"), 0, 1e-3);
    for (int a : {181, 270, 359})
        EXPECT_EQ(field(rows[a], "elevation"), -50) << rows[a];

    // Without the options the free-space lines stay as they were.
    const Outcome plain = run({"--pattern", s.design, "--model", "precise"});
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out.find("takeOffAngle"), std::string::npos);
    EXPECT_EQ(field(testing::linesOf(plain.out)[0], "elevation"), 0);
}

// The stack's fields come with the pattern as with --analyze.
TEST(SitePattern, AStackAddsTheFieldsOfAnalyze) {
    Site s;
    const std::vector<std::string> stack = {"--stack",  "2v", "--stack-spacing", "12",
                                            "--height", "15", "--ground",        "perfect"};
    std::vector<std::string> analyze = {"--analyze"}, pattern = {"--pattern"};
    analyze.insert(analyze.end(), stack.begin(), stack.end());
    pattern.insert(pattern.end(), stack.begin(), stack.end());
    analyze.push_back(s.design);
    pattern.push_back(s.design);
    const Outcome a = run(analyze), p = run(pattern);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(p.status, 0) << p.err;
    const std::string fields = a.out.substr(a.out.find(",\"takeOffAngle\""));
    EXPECT_EQ(p.out.substr(p.out.find(",\"takeOffAngle\"")), fields);
}

// The take-off line runs from the foot of the mast at the engine's take-off angle, in its
// own colour; the label and the gain stand on the picture's text layer.
TEST(SitePlot, TheElevationPictureMarksTheTakeOffAngle) {
    Site s;
    const Outcome r = run({"--plot", "elevation", s.design, "-o", s.picture(), "--height", "15",
                           "--ground", "average"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto image = test::readPngImage(s.picture());
    ASSERT_EQ(image.width, 640);
    const precise::SiteFigures& f = s.overAverageGround();
    const double t = f.lobe.takeOff * std::numbers::pi / 180;
    int marked = 0;
    for (double radius = 0.2; radius < 0.9; radius += 0.1) {
        const double x = kElevationCentre.x + radius * kElevationRadius * std::cos(t);
        const double y = kElevationCentre.y - radius * kElevationRadius * std::sin(t);
        marked += image.at(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))) ==
                  kTakeOffColour;
    }
    EXPECT_GE(marked, 6);
    // Ten degrees off, nothing of the marker.
    const double off = t + 10 * std::numbers::pi / 180;
    EXPECT_NE(
        image.at(static_cast<int>(kElevationCentre.x + 0.5 * kElevationRadius * std::cos(off)),
                 static_cast<int>(kElevationCentre.y - 0.5 * kElevationRadius * std::sin(off))),
        kTakeOffColour);
}

}  // namespace
}  // namespace tvx
