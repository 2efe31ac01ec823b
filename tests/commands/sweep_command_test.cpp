// tvx --sweep: the F6 table's samples as JSON lines, CSV and Touchstone, the refusals of
// its command line, and tvx --plot bandwidth.
#include "commands/sweep_command.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "commands/batch_analysis.h"
#include "commands/command_test_support.h"
#include "commands/plot_command.h"
#include "model/number_text.h"
#include "support/png_image.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx {
namespace {

using testing::field;
using testing::linesOf;

// Parses the text that testing::field finds for a key. std::stod throws std::invalid_argument on
// "null" or on empty text, so use it only on fields that hold numbers.
double numberField(const std::string& line, const std::string& key) {
    return std::stod(field(line, key));
}

// Splits at every comma with no quoting. Empty fields are kept, so "a,,b" gives {"a", "", "b"},
// and a line always yields one more field than it has commas.
std::vector<std::string> splitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
        fields.push_back(line.substr(from, comma - from));
    // The text after the last comma is kept even when it is empty, so a row ending in a comma
    // still has its final empty field (the missing vswr below).
    fields.push_back(line.substr(from));
    return fields;
}

// Γ = |(Z − Z0)/(Z + Z0)| and VSWR = (1 + Γ)/(1 − Γ). For example, Z = 25 + j0 against Z0 = 50
// gives Γ = 25/75 = 1/3 and a VSWR of 2. When Γ reaches 1 the division is by zero and the result
// is infinite.
double reflectionVswr(double r, double x, double z0) {
    const std::complex<double> z(r, x);
    const double gamma = std::abs((z - z0) / (z + z0));
    return (1 + gamma) / (1 - gamma);
}

// Each instance has its own folder holding YAGI.ANT and its own output streams, so several runs in
// one test keep their output apart. run() passes the arguments straight to sweepCommand, without
// the word --sweep.
struct SweepRun {
    test::TempFolder folder;
    std::ostringstream out, err;

    SweepRun() { folder.write("YAGI.ANT", testing::kThreeElementFile); }
    int run(std::vector<std::string> arguments) { return sweepCommand(arguments, out, err); }
    std::string design() const { return (folder / "YAGI.ANT").string(); }
};

TEST(SweepCommand, ResonanceIsTheSampleTheTableTakes) {
    SweepRun sweep;
    // Tune the fed element until the design frequency is resonant within 0.05 ohms.
    std::string error;
    auto loaded = loadAnalysedDesign(sweep.design(), error);
    ASSERT_TRUE(loaded) << error;
    Design d = loaded->design;
    // At most 100 steps. Each step moves element 2 by 0.001 × the reactance: 10 ohms shortens it
    // by 0.01, and a negative reactance lengthens it. The loop stops as soon as |X| < 0.05.
    for (int step = 0; step < 100; ++step) {
        // The analysis works on a copy, so d changes only through the length step.
        Design probe = d;
        AnalysisArrays arrays;
        Results r;
        analyseMetricDesign(probe, {0, 3.1415927f}, arrays, r);
        if (std::abs(r.feedReactance) < 0.05) break;
        d.elementLength[2] -= static_cast<float>(r.feedReactance * 0.001);
    }
    std::string file = testing::kThreeElementFile;
    // The tuned length replaces the text " 9.99296 " in a copy of the file. If that text is not
    // found, find returns npos and replace throws std::out_of_range.
    file.replace(file.find(" 9.99296 "), 9, standardForm(d.elementLength[2]));
    sweep.folder.write("TUNED.ANT", file);
    ASSERT_EQ(sweep.run({(sweep.folder / "TUNED.ANT").string()}), 0) << sweep.out.str();
    const std::vector<std::string> lines = linesOf(sweep.out.str());
    // The default sweep has 21 samples.
    ASSERT_EQ(lines.size(), 21u);
    int resonant = -1;
    // Every line is checked, so a second resonance flag is caught as well as a missing one.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (field(lines[i], "resonance") == "true") {
            EXPECT_EQ(resonant, -1) << "a second resonance at " << i;
            resonant = int(i);
        }
    // Index 10 is the middle of samples 0 to 20.
    ASSERT_EQ(resonant, 10);  // the design frequency
    EXPECT_LE(std::abs(numberField(lines[10], "feedReactance")), 0.05);
    // Without --z0, the line's impedance is the resonant resistance truncated to one decimal. For
    // example, 23.47 becomes trunc(234.7) / 10 = 23.4.
    const double z0 = std::trunc(numberField(lines[10], "feedResistance") * 10) / 10;
    for (const std::string& line : lines) {
        // Each sample's resistance is truncated the same way before its VSWR is computed, and the
        // result must match to 1e-4.
        const double cut = std::trunc(numberField(line, "feedResistance") * 10) / 10;
        EXPECT_NEAR(numberField(line, "vswr"),
                    reflectionVswr(cut, numberField(line, "feedReactance"), z0), 1e-4);
    }
}

TEST(SweepCommand, Z0TakesTheVswrAgainstThatLine) {
    SweepRun sweep;
    // With --z0 the VSWR uses the resistance as written, with no truncation, so the tolerance
    // tightens to 1e-5.
    ASSERT_EQ(sweep.run({sweep.design(), "--z0", "50"}), 0);
    for (const std::string& line : linesOf(sweep.out.str())) {
        const double r = numberField(line, "feedResistance");
        const double x = numberField(line, "feedReactance");
        EXPECT_NEAR(numberField(line, "vswr"), reflectionVswr(r, x, 50), 1e-5);
    }
}

TEST(SweepCommand, CsvHasTheJsonValuesUnderItsHeader) {
    SweepRun json, csv;
    ASSERT_EQ(json.run({json.design()}), 0);
    // These are two separate runs of the same design. The CSV must hold the header and 21 rows.
    ASSERT_EQ(csv.run({csv.design(), "--csv"}), 0);
    const std::vector<std::string> rows = linesOf(csv.out.str());
    const std::vector<std::string> objects = linesOf(json.out.str());
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], "frequency,forwardGain,frontToBack,feedResistance,feedReactance,vswr");
    const char* keys[] = {"frequency",      "forwardGain",   "frontToBack",
                          "feedResistance", "feedReactance", "vswr"};
    for (std::size_t i = 0; i < 21; ++i) {
        const std::vector<std::string> fields = splitCsv(rows[i + 1]);
        ASSERT_EQ(fields.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(fields[k], field(objects[i], keys[k])) << i << " " << keys[k];
    }
}

// A small Touchstone 1.1 reader: the option line and the data lines, comments skipped.
struct Touchstone {
    // Holds the single line that starts with '#'.
    std::string options;
    std::vector<std::array<double, 3>> points;  // frequency, S11 real, S11 imaginary
};

// Skips empty lines and lines starting with '!'. A data line must hold exactly three numbers with
// nothing after them. A bad line is reported but still stored, filled with zeros where parsing
// failed.
Touchstone readTouchstone(const std::string& text) {
    Touchstone t;
    for (const std::string& line : linesOf(text)) {
        if (line.empty() || line[0] == '!') continue;
        if (line[0] == '#') {
            EXPECT_TRUE(t.options.empty()) << "a second option line";
            t.options = line;
            continue;
        }
        std::istringstream in(line);
        std::array<double, 3> p{};
        EXPECT_TRUE(in >> p[0] >> p[1] >> p[2]) << line;
        std::string rest;
        EXPECT_FALSE(in >> rest) << line;
        t.points.push_back(p);
    }
    return t;
}

TEST(SweepCommand, TouchstoneFileGivesBackTheFeedImpedance) {
    for (double z0 : {50.0, 75.0}) {
        SweepRun json, touchstone;
        // The JSON run never gets --z0. Feed impedance does not depend on the line it is measured
        // against, so both loop passes compare with the same values.
        ASSERT_EQ(json.run({json.design()}), 0);
        std::vector<std::string> args = {touchstone.design(), "--touchstone"};
        // --z0 is added only for 75, so 50 is the reference used when --z0 is absent.
        if (z0 != 50) args.insert(args.end(), {"--z0", "75"});
        ASSERT_EQ(touchstone.run(args), 0);
        const Touchstone t = readTouchstone(touchstone.out.str());
        EXPECT_EQ(t.options, z0 == 50 ? "# MHz S RI R 50" : "# MHz S RI R 75");
        const std::vector<std::string> objects = linesOf(json.out.str());
        ASSERT_EQ(t.points.size(), 21u);
        for (std::size_t i = 0; i < 21; ++i) {
            const auto& p = t.points[i];
            if (i > 0) {
                EXPECT_GT(p[0], t.points[i - 1][0]);  // ascending
            }
            const std::string& object = objects[20 - i];  // JSON runs highest first
            EXPECT_NEAR(p[0], numberField(object, "frequency"), 1e-5);
            const std::complex<double> s(p[1], p[2]);
            // This inverts S = (Z − Z0)/(Z + Z0). S = 0 gives back Z = Z0.
            const std::complex<double> z = z0 * (1.0 + s) / (1.0 - s);
            EXPECT_NEAR(z.real(), numberField(object, "feedResistance"), 1e-4) << i;
            EXPECT_NEAR(z.imag(), numberField(object, "feedReactance"), 1e-4) << i;
        }
    }
}

TEST(SweepCommand, PointsAndSpan) {
    SweepRun five;
    ASSERT_EQ(five.run({five.design(), "--points", "5", "--span", "10"}), 0) << five.err.str();
    const std::vector<std::string> lines = linesOf(five.out.str());
    ASSERT_EQ(lines.size(), 5u);
    // --span is the full width as a percentage of 14.2, so 10 means ±5%: 14.2 × 1.05 = 14.91 and
    // 14.2 × 0.95 = 13.49. The four steps of 0.355 run from the highest frequency down.
    const double expected[] = {14.91, 14.555, 14.2, 13.845, 13.49};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(numberField(lines[i], "frequency"), expected[i], 1e-4) << i;

    // Points alone keep the screen's span; the ends stay at 1.25 % either side.
    SweepRun many;
    ASSERT_EQ(many.run({many.design(), "--points", "101", "--csv"}), 0);
    const std::vector<std::string> rows = linesOf(many.out.str());
    ASSERT_EQ(rows.size(), 102u);
    // With the default span of 2.5%, the first row is 14.2 × 1.0125 = 14.3775 and the last is 14.2
    // × 0.9875 = 14.0225. Row 0 is the header.
    EXPECT_NEAR(std::stod(splitCsv(rows[1])[0]), 14.2 * 1.0125, 1e-4);
    EXPECT_NEAR(std::stod(splitCsv(rows[101])[0]), 14.2 * 0.9875, 1e-4);

    // The screen's own numbers give the screen's frequencies; its table steps each from
    // the one before, so the two may part in a single's last digit.
    SweepRun plain, spelled;
    ASSERT_EQ(plain.run({plain.design()}), 0);
    ASSERT_EQ(spelled.run({spelled.design(), "--points", "21", "--span", "2.5"}), 0);
    const std::vector<std::string> table = linesOf(plain.out.str());
    const std::vector<std::string> planned = linesOf(spelled.out.str());
    ASSERT_EQ(planned.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The frequency texts must match exactly, but front-to-back only to within 1e-3. The
        // leeway allows for the last-digit difference described in the comment above.
        EXPECT_EQ(field(planned[i], "frequency"), field(table[i], "frequency")) << i;
        EXPECT_NEAR(numberField(planned[i], "frontToBack"), numberField(table[i], "frontToBack"),
                    1e-3)
            << i;
    }
}

// Ten thousand steps carry no rounding: the ends and the middle are where the span puts
// them, to the single's last digit.
TEST(SweepCommand, ManyPointsEndWhereTheSpanEnds) {
    SweepRun sweep;
    ASSERT_EQ(sweep.run({sweep.design(), "--points", "10001", "--span", "50", "--csv"}), 0)
        << sweep.err.str();
    const std::vector<std::string> rows = linesOf(sweep.out.str());
    ASSERT_EQ(rows.size(), 10002u);
    // A 50% span gives 14.2 × 1.25 = 17.75 and 14.2 × 0.75 = 10.65. Row 5001 is sample 5000 of 0
    // to 10000, the centre of the sweep.
    EXPECT_EQ(splitCsv(rows[1])[0], "17.75");
    EXPECT_EQ(splitCsv(rows[5001])[0], "14.2");
    EXPECT_EQ(splitCsv(rows[10001])[0], "10.65");
    SweepRun even;
    ASSERT_EQ(even.run({even.design(), "--points", "4", "--span", "30", "--csv"}), 0);
    const std::vector<std::string> four = linesOf(even.out.str());
    ASSERT_EQ(four.size(), 5u);
    // A 30% span with 4 points gives three steps of 4.26 / 3 = 1.42 from 16.33. With an even
    // count, 14.2 itself is not a sample.
    const char* expected[] = {"16.33", "14.91", "13.49", "12.07"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(splitCsv(four[i + 1])[0], expected[i]) << i;
}

TEST(SweepCommand, RefusesWhatItCannotFollow) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"z0 zero", {"--z0", "0"}, "--z0 must be"},
        {"z0 negative", {"--z0", "-50"}, "--z0 must be"},
        {"z0 not a number", {"--z0", "fifty"}, "--z0 must be"},
        {"z0 half a number", {"--z0", "50ohm"}, "--z0 must be"},
        {"z0 infinite", {"--z0", "1e999"}, "--z0 must be"},
        {"z0 without a value", {"--z0"}, "--z0 needs one value"},
        {"one point", {"--points", "1"}, "--points must be"},
        {"too many points", {"--points", "10002"}, "--points must be"},
        {"points not whole", {"--points", "2.5"}, "--points must be"},
        {"span zero", {"--span", "0"}, "--span must be"},
        {"span negative", {"--span", "-3"}, "--span must be"},
        {"span above 50", {"--span", "50.01"}, "--span must be"},
        {"span not a number", {"--span", "nan"}, "--span must be"},
        {"both formats", {"--csv", "--touchstone"}, "exclude each other"},
        {"points twice", {"--points", "5", "--points", "5"}, "--points is given more than once"},
        {"csv twice", {"--csv", "--csv"}, "--csv is given more than once"},
        {"unknown switch", {"--linear"}, "does not take --linear"},
        {"two designs", {"OTHER"}, "one design file"},
    };
    // The design path always comes first, so only the options vary. Every refusal must exit with
    // 2, name its cause, show the usage text, and write nothing to out.
    for (const Case& c : cases) {
        SweepRun sweep;
        std::vector<std::string> arguments = {sweep.design()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(sweep.run(arguments), 2) << c.name;
        EXPECT_NE(sweep.err.str().find(c.says), std::string::npos) << c.name << sweep.err.str();
        EXPECT_NE(sweep.err.str().find("Usage: tvx --sweep"), std::string::npos) << c.name;
        EXPECT_EQ(sweep.out.str(), "") << c.name;
    }
    SweepRun none;
    EXPECT_EQ(none.run({}), 2);
    EXPECT_NE(none.err.str().find("needs a design file"), std::string::npos);
    // Edge values are taken.
    SweepRun edges;
    // These are the limits that are accepted: 2 points, a 50% span, and a z0 of 0.5. Together with
    // the refusals above, points run from 2 to 10001 and span from above 0 up to 50.
    EXPECT_EQ(edges.run({edges.design(), "--points", "2", "--span", "50", "--z0", "0.5"}), 0)
        << edges.err.str();
    EXPECT_EQ(linesOf(edges.out.str()).size(), 2u);
    // A span too narrow for its points would repeat frequencies.
    SweepRun narrow;
    // 1e-9 % of 14.2 is about 1.4e-10 MHz across 10001 points. That is far below a float's spacing
    // near 14.2 (about 9.5e-7), so the samples would repeat.
    EXPECT_EQ(narrow.run({narrow.design(), "--points", "10001", "--span", "1e-9"}), 2);
    EXPECT_NE(narrow.err.str().find("too narrow"), std::string::npos);
}

TEST(SweepCommand, DesignsThatFailGiveTheErrorObjectOfAnalyze) {
    SweepRun sweep;
    // A design that cannot be read exits with 1, not the 2 used for command-line refusals, and
    // writes the error object to out.
    EXPECT_EQ(sweep.run({"NOWHERE"}), 1);
    EXPECT_EQ(sweep.out.str(), "{\"file\":\"NOWHERE\",\"error\":\"no such file\"}\n");
}

TEST(SweepCommand, SamplesOutsideTheAnalysisAndInfiniteVswrWriteNoNumber) {
    // The three samples are built by hand at 14.3, 14.2 and 14.1. Sample 1 is marked as not
    // analysed, and sample 2 has 0 as the third result.
    std::vector<SweepSample> samples(3);
    for (std::size_t i = 0; i < 3; ++i) {
        samples[i].frequency = 14.3f - 0.1f * float(i);
        samples[i].analysed = i != 1;
        samples[i].results = {7, 20, i == 2 ? 0.0f : 40, -3};
    }
    // Sample 1's vswr is never written because the sample is outside the analysis. Sample 2's is
    // infinite.
    const std::vector<float> vswr = {1.5f, 0, std::numeric_limits<float>::infinity()};
    const std::vector<std::string> lines = linesOf(sweepJsonLines(samples, vswr, std::nullopt));
    EXPECT_EQ(field(lines[1], "forwardGain"), "null");
    EXPECT_EQ(field(lines[1], "vswr"), "null");
    EXPECT_EQ(field(lines[1], "error"), "\"outside the range of the analysis\"");
    EXPECT_EQ(field(lines[2], "vswr"), "null");
    // A sample that is analysed but has an infinite VSWR gets null with no error field. Only a
    // sample outside the analysis carries the error text.
    EXPECT_EQ(field(lines[2], "error"), "");
    EXPECT_EQ(field(lines[0], "vswr"), "1.5");
    const std::vector<std::string> rows = linesOf(sweepCsv(samples, vswr));
    EXPECT_EQ(splitCsv(rows[2])[1], "");
    EXPECT_EQ(splitCsv(rows[3])[5], "");
    EXPECT_EQ(splitCsv(rows[3])[1], "7");
    const Touchstone t = readTouchstone(sweepTouchstone(samples, 50, "YAGI"));
    // The points rise in frequency, so points[0] is sample 2 at 14.1.
    ASSERT_EQ(t.points.size(), 2u);  // the sample outside is a comment
    EXPECT_NEAR(t.points[0][0], 14.1, 1e-5);
    // With resistance 0 and any reactance X, |jX − 50| equals |jX + 50|, so the magnitude of S11
    // is 1 whatever X is.
    EXPECT_NEAR(std::hypot(t.points[0][1], t.points[0][2]), 1, 1e-8);  // R 0: |S11| is 1
}

TEST(PlotBandwidth, PictureIsTheGraphOfTheF6Tables) {
    SweepRun sweep;
    const std::string picture = (sweep.folder / "bw.png").string();
    ASSERT_EQ(plotCommand({"bandwidth", sweep.design(), "-o", picture}, sweep.out, sweep.err), 0)
        << sweep.err.str();
    const auto image = test::readPngImage(picture);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    EXPECT_EQ(image.at(48, 50), 10);  // the frame in the start-up graph colour
    EXPECT_EQ(image.at(594, 430), 10);
    ASSERT_EQ(sweep.run({sweep.design()}), 0);
    const std::vector<std::string> lines = linesOf(sweep.out.str());
    const double gain = numberField(lines[0], "forwardGain");
    // The gain curve sits 6.5 pixels per dB above row 370. A gain of 7 dB gives 370 − 45.5 =
    // 324.5, which lround takes to 325. Column 81 carries the first JSON sample.
    EXPECT_EQ(image.at(81, static_cast<int>(std::lround(370 - 6.5 * gain))), 15);
    const double fb = numberField(lines[0], "frontToBack");
    // Front-to-back uses a scale of 6.4 pixels per dB from the same row 370.
    EXPECT_EQ(image.at(81, static_cast<int>(std::lround(370 - 6.4 * fb))), 15);
}

}  // namespace
}  // namespace tvx
