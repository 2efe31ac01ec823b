// --model on --pattern, --sweep and --plot pattern|bandwidth: the designer's output as it
// always was, the precise engine's figures when asked, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "commands/batch_analysis.h"
#include "commands/command_test_support.h"
#include "commands/json_text.h"
#include "figures/precise_pattern_tables.h"
#include "plots/pattern_drawing.h"
#include "plots/pattern_plot.h"
#include "precise/precise_engine.h"
#include "support/png_image.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx {
namespace {

using testing::field;
using testing::linesOf;

// Holds one run's status, both streams and the bytes of the picture file; the picture is empty
// when the run wrote none.
struct CommandRun {
    int status = 0;
    std::string out, err, picture;
};

// A temporary folder holding two designs, the three-element one and TOUCH.ANT, for every test
// below to run against.
struct Folder {
    test::TempFolder folder;
    Folder() {
        folder.write("YAGI3.ANT", testing::kThreeElementFile);
        // The director 20 mm from the fed element, both 25 mm thick: the designer
        // analyses it, the precise model finds the wires touching.
        folder.write("TOUCH.ANT",
                     " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.56338 \r\n"
                     " 9.992958 \r\n 9.295775 \r\n 3.169014 \r\n .02 \r\n 0 \r\n 0 \r\n"
                     " 0 \r\n 0 \r\n");
    }
    // Both paths are built inside the temporary folder, and the picture always goes to the same
    // out.png, so each run reuses that one file.
    std::string design(const char* name = "YAGI3.ANT") const { return (folder / name).string(); }
    std::string picture() const { return (folder / "out.png").string(); }

    // The command line with the design put in for "D" and the picture for "P".
    CommandRun run(std::vector<std::string> arguments, const char* name = "YAGI3.ANT") const {
        // Removing the previous picture first means a run that draws nothing reads back an empty
        // picture, not the bytes of an earlier run; the refusal tests depend on this.
        std::filesystem::remove(picture());
        // Only arguments that are exactly "D" or "P" are replaced; everything else, "-o" and
        // "--model" included, passes through unchanged.
        for (std::string& a : arguments)
            a = a == "D" ? design(name) : a == "P" ? picture() : a;
        std::ostringstream out, err;
        CommandRun r;
        r.status = testing::tvxCommand(arguments, out, err);
        r.out = out.str();
        r.err = err.str();
        // When no picture was written the stream fails to open and the assign reads nothing,
        // leaving the picture as "".
        std::ifstream in(picture(), std::ios::binary);
        r.picture.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }
};

// Seven command lines covering JSON, CSV and Touchstone output and both plots; each test runs
// every one, so a new mode added here is checked by all of them.
const std::vector<std::vector<std::string>> kModes = {
    {"--pattern", "D"},
    {"--pattern", "D", "--csv"},
    {"--sweep", "D"},
    {"--sweep", "D", "--csv"},
    {"--sweep", "D", "--touchstone"},
    {"--plot", "pattern", "D", "-o", "P", "--elevation"},
    {"--plot", "bandwidth", "D", "-o", "P"},
};

// Appends at the end, so calling it twice gives two --model pairs; the refusal test relies on
// that.
std::vector<std::string> with(std::vector<std::string> arguments, const char* model) {
    arguments.insert(arguments.end(), {"--model", model});
    return arguments;
}

// The designer's output is what it was without --model (the pattern's summary names the
// model, nothing else does); the precise model's is its own.
TEST(ModelOption, DesignerIsTheDefaultAndPreciseIsAnotherAnswer) {
    Folder f;
    for (const auto& mode : kModes) {
        const std::string line = mode[0] + " " + mode[1];
        const CommandRun plain = f.run(mode);
        const CommandRun designer = f.run(with(mode, "designer"));
        const CommandRun precise = f.run(with(mode, "precise"));
        ASSERT_EQ(plain.status, 0) << line << plain.out << plain.err;
        ASSERT_EQ(precise.status, 0) << line << precise.out << precise.err;
        EXPECT_EQ(designer.out, plain.out) << line;
        // Pictures compared without printing their bytes.
        EXPECT_TRUE(designer.picture == plain.picture) << line;
        // Output and picture are joined so that a text-only mode and a picture-only mode must each
        // differ from the designer's.
        EXPECT_TRUE(precise.out + precise.picture != plain.out + plain.picture) << line;
        // Besides ":nan", the other spellings catch NaN or infinity printed after a comma or a
        // space, as in CSV rows.
        for (const char* bad : {":nan", ":-nan", ",nan", ",-nan", " nan", " -nan", "inf"})
            EXPECT_EQ(precise.out.find(bad), std::string::npos) << line;
    }
    // The last line of --pattern is the summary object, the one place the model's name appears.
    const CommandRun json = f.run({"--pattern", "D"});
    EXPECT_NE(linesOf(json.out).back().find(",\"model\":\"designer\","), std::string::npos);
    const CommandRun precise = f.run({"--pattern", "D", "--model", "precise"});
    EXPECT_NE(linesOf(precise.out).back().find(",\"model\":\"precise\","), std::string::npos);
}

// The precise pattern's rows and summary say what the engine's solution says; its sweep
// finds the resonance where the precise reactance changes sign.
TEST(ModelOption, PreciseFiguresAreTheEngines) {
    Folder f;
    std::string error;
    // The design is loaded and solved separately so that the command's figures can be checked
    // against the engine's own solution.
    const auto tvx = loadAnalysedDesign(f.design(), error);
    ASSERT_TRUE(tvx) << error;
    precise::PreciseEngine engine;
    const precise::Solution& s = engine.analyse(tvx->design, false);
    ASSERT_EQ(s.status, precise::Status::solved);

    const auto rows = linesOf(f.run({"--pattern", "--model", "precise", "D"}).out);
    // 361 rows for angles 0 to 360 plus the summary line, so row 180 is the back direction and row
    // 361 the summary.
    ASSERT_EQ(rows.size(), 362u);
    // Both planes are relative to the forward direction, so they are 0 at angle 0, and at 180 they
    // should equal minus the front-to-back ratio.
    EXPECT_EQ(rows[0], "{\"angle\":0,\"azimuth\":0,\"elevation\":0}");
    EXPECT_NEAR(std::stod(field(rows[180], "azimuth")), -s.frontToBack, 0.01) << rows[180];
    EXPECT_NEAR(std::stod(field(rows[180], "elevation")), -s.frontToBack, 0.01) << rows[180];
    EXPECT_EQ(field(rows[361], "forwardGain"), jsonNumber(static_cast<float>(s.forwardGain)));

    const auto samples = linesOf(f.run({"--sweep", "D", "--model", "precise"}).out);
    ASSERT_EQ(samples.size(), 21u);
    int signChanges = 0, resonances = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = std::stod(field(samples[i], "feedReactance"));
        // A sign change is counted between neighbouring samples; a reactance of exactly 0 counts
        // as not positive.
        if (i > 0 && (x > 0) != (std::stod(field(samples[i - 1], "feedReactance")) > 0))
            ++signChanges;
        if (field(samples[i], "resonance") == "true") {
            ++resonances;
            // The flagged resonance must also lie close to zero reactance, within 2.45 ohms.
            EXPECT_LT(std::abs(x), 2.45) << samples[i];
        }
    }
    EXPECT_EQ(signChanges, 1);
    EXPECT_EQ(resonances, 1);
    // The bandwidth graph draws those samples: the first gain and F/B where the F6 graph
    // puts them.
    ASSERT_EQ(f.run({"--plot", "bandwidth", "D", "-o", "P", "--model", "precise"}).status, 0);
    const auto graph = test::readPngImage(f.picture());
    // Column 81 holds the first sample; each figure's pixel row is 370 minus scale times the
    // value. For example, a gain of 7.5 at scale 6.5 gives row 370 - 48.75, rounded to 321, and
    // that pixel must hold value 15.
    for (const auto& [key, scale] : {std::pair{"forwardGain", 6.5}, std::pair{"frontToBack", 6.4}})
        EXPECT_EQ(graph.at(81, static_cast<int>(
                                   std::lround(370 - scale * std::stod(field(samples[0], key))))),
                  15)
            << key;

    // The plot is the designer's drawing of the precise tables and gain.
    const CommandRun plot = f.run({"--plot", "pattern", "D", "-o", "P", "--model", "precise"});
    ASSERT_EQ(plot.status, 0) << plot.err;
    const auto image = test::readPngImage(f.picture());
    // The expected screen is redrawn from the engine's tables with the designer's labels; only the
    // forward gain is replaced by the precise figure.
    const PatternTables tables = precisePatternTables(engine.solver());
    PatternLabels labels = patternLabelsOf(tvx->design, tvx->results, tvx->state, tables,
                                           PatternPlane::azimuth, PatternScale::log);
    labels.forwardGain = static_cast<float>(s.forwardGain);
    const PatternProfile& vga = patternProfile(12);
    Framebuffer fb(vga.mode, loadVgaFont(kConsoleFontDirectory, 16));
    drawPatternScreen(fb, vga, tables, labels, 15);
    // Every pixel of the 640 by 480 frame is compared, and the test requires that none differ.
    int differences = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            differences += image.at(x, y) != fb.pixel(x, y);
    EXPECT_EQ(differences, 0);
}

TEST(ModelOption, AModelGivenTwiceOrUnknownIsRefused) {
    Folder f;
    for (const auto& mode : kModes) {
        const std::string line = mode[0] + " " + mode[1];
        // Two cases give --model twice, once with equal values and once with different ones; two
        // give a value the option does not take, one of them differing only in case.
        for (const auto& [arguments, message] :
             {std::pair{with(with(mode, "precise"), "precise"), "--model is given more than once"},
              std::pair{with(with(mode, "designer"), "precise"), "--model is given more than once"},
              std::pair{with(mode, "nec2"), "--model takes designer or precise"},
              std::pair{with(mode, "Precise"), "--model takes designer or precise"}}) {
            const CommandRun r = f.run(arguments);
            // Each refusal exits with status 2, prints the message with the "tvx: " prefix and the
            // usage text on stderr, and writes neither output nor picture.
            EXPECT_EQ(r.status, 2) << line;
            EXPECT_NE(r.err.find(std::string("tvx: ") + message + "\n"), std::string::npos)
                << line << "\n"
                << r.err;
            EXPECT_NE(r.err.find("Usage: tvx "), std::string::npos) << line;
            EXPECT_TRUE((r.out + r.picture).empty()) << line;
        }
        auto last = mode;
        // With --model last and no value after it, the command line is refused as well.
        last.push_back("--model");  // no value
        EXPECT_EQ(f.run(last).status, 2) << line;
    }
    // Only the view plot is tested here, since it is refused for taking --model at all.
    const CommandRun view = f.run({"--plot", "view", "D", "-o", "P", "--model", "precise"});
    EXPECT_EQ(view.status, 2);
    EXPECT_NE(view.err.find("--plot view does not take --model"), std::string::npos) << view.err;
}

TEST(ModelOption, ADesignThePreciseModelCannotSolveGivesTheErrorObject) {
    Folder f;
    const std::string expected =
        errorLine(f.design("TOUCH.ANT"),
                  "the precise model cannot solve the design: two wires touch or overlap") +
        "\n";
    for (const auto& mode : kModes) {
        const std::string line = mode[0] + " " + mode[1];
        // The designer still analyses the touching wires, so without --model each mode succeeds.
        EXPECT_EQ(f.run(mode, "TOUCH.ANT").status, 0) << line;
        const CommandRun r = f.run(with(mode, "precise"), "TOUCH.ANT");
        EXPECT_EQ(r.status, 1) << line;
        // The failure is the error object on stdout with status 1, not a usage refusal on stderr,
        // and no picture is drawn.
        EXPECT_EQ(r.out, expected) << line;
        EXPECT_TRUE(r.picture.empty()) << line;
    }
}

}  // namespace
}  // namespace tvx
