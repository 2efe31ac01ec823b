/*
 * Tests for plotCommand, run with a test-only list of plot kinds so that the drawing is fixed and
 * the command's own work can be checked: reading the command line, loading and analysing the
 * design, saving the 640x480 picture as PNG and reporting failures. Each test builds its own
 * PlotRun, which holds a temporary folder with the three-element design and captures stdout and
 * stderr, so output from one run never mixes with another. The exit status is 0 when the picture
 * is drawn, 1 when the design or the picture fails, and 2 when the command line is refused.
 */
#include "commands/plot_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/number_text.h"
#include "support/png_image.h"
#include "support/temp_folder.h"
#include "support/three_element_design.h"

namespace tvx {
namespace {

// A kind that shows what it was given: a line in colour 7 on row 10 of the VGA mode,
// at row 20 as well when --twice is given, and the frequency of the design as text.
std::vector<PlotKind> testKinds() {
    // The kind has one switch, --twice. The refusal cases below therefore test both a switch this
    // kind accepts and one it does not take (--linear).
    PlotKind kind;
    kind.name = "lines";
    kind.switches = {"--twice"};
    kind.help = "test lines";
    // The draw callback opens the VGA mode itself; the command only chooses the kind, runs the
    // callback and saves what was drawn.
    kind.draw = [](LoadedDesign& tvx, const PlotSwitches& switches, GraphicsDisplay& display) {
        Framebuffer& fb = display.open(GraphicsMode::Vga640x480x16);
        fb.line({0, 10}, {639, 10}, 7);
        if (switches.has("--twice")) fb.line({0, 20}, {639, 20}, 7);
        // Printing the frequency makes the drawing depend on the loaded design. The text needs a
        // console font, which the no-fonts test below takes away.
        fb.printText(5, 1, numberText(tvx.design.frequency));
    };
    return {kind};
}

struct PlotRun {
    test::TempFolder folder;
    std::ostringstream out, err;
    // run hands this list to plotCommand, so "lines" is the only kind known. That is why the
    // refusal for a missing kind lists "(lines)".
    std::vector<PlotKind> kinds = testKinds();

    PlotRun() { folder.write("YAGI.ANT", testing::kThreeElementFile); }
    int run(std::vector<std::string> arguments) { return plotCommand(arguments, out, err, kinds); }
    std::string design() const { return (folder / "YAGI.ANT").string(); }
    std::string picture() const { return (folder / "out.png").string(); }
};

TEST(PlotCommand, DrawsTheKindOfTheAnalysedDesignIntoThePicture) {
    PlotRun plot;
    ASSERT_EQ(plot.run({"lines", plot.design(), "-o", plot.picture(), "--twice"}), 0)
        << plot.err.str();
    EXPECT_EQ(plot.out.str(), "");
    const auto image = test::readPngImage(plot.picture());
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    // Both lines are in colour 7 across x 300; row 30 was never drawn on and keeps the background
    // colour 0.
    EXPECT_EQ(image.at(300, 10), 7);
    EXPECT_EQ(image.at(300, 20), 7);
    EXPECT_EQ(image.at(300, 30), 0);

    // Without the switch, and with the options in another order.
    PlotRun plain;
    // The design file comes after -o here, so the order of arguments must not matter.
    ASSERT_EQ(plain.run({"lines", "-o", plain.picture(), plain.design()}), 0);
    const auto once = test::readPngImage(plain.picture());
    EXPECT_EQ(once.at(300, 10), 7);
    EXPECT_EQ(once.at(300, 20), 0);
}

TEST(PlotCommand, DesignsThatFailGiveTheErrorObjectOfAnalyze) {
    PlotRun plot;
    // The file exists but is not a design, so the error comes from the analysis, not the file
    // lookup. It goes to stdout as a JSON object with status 1.
    plot.folder.write("BAD.ANT", "not a design\r\n");
    const std::string bad = (plot.folder / "BAD.ANT").string();
    EXPECT_EQ(plot.run({"lines", bad, "-o", plot.picture()}), 1);
    EXPECT_EQ(plot.out.str().find("{\"file\":\"" + bad + "\",\"error\":\"not a design file"), 0u)
        << plot.out.str();
    // A zero width means no picture file was there to read, so a failed design writes no picture.
    EXPECT_EQ(test::readPngImage(plot.picture()).width, 0);  // nothing written

    PlotRun missing;
    EXPECT_EQ(missing.run({"lines", "NOWHERE", "-o", missing.picture()}), 1);
    EXPECT_EQ(missing.out.str(), "{\"file\":\"NOWHERE\",\"error\":\"no such file\"}\n");
}

TEST(PlotCommand, RefusesCommandLinesItCannotFollow) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* says;
    };
    // The file names in these cases need not exist. A missing file would give status 1 ("no such
    // file"), yet every case expects 2, so each line is refused before any file is opened.
    const std::vector<Case> cases = {
        {"no kind", {}, "needs a kind of plot (lines)"},
        {"unknown kind", {"radar", "YAGI", "-o", "x.png"}, "no plot of the kind radar"},
        {"no picture", {"lines", "YAGI"}, "needs a design file and -o"},
        {"-o at the end", {"lines", "YAGI", "-o"}, "-o needs one picture"},
        {"two pictures", {"lines", "YAGI", "-o", "a.png", "-o", "b.png"}, "-o is given more"},
        {"a switch twice", {"lines", "A", "-o", "x.png", "--twice", "--twice"}, "--twice is given"},
        {"no design", {"lines", "-o", "x.png"}, "needs a design file"},
        {"two designs", {"lines", "A", "B", "-o", "x.png"}, "one design file at a time"},
        {"switch of no kind", {"lines", "A", "-o", "x.png", "--linear"}, "does not take --linear"},
    };
    for (const Case& c : cases) {
        PlotRun plot;
        EXPECT_EQ(plot.run(c.arguments), 2) << c.name;
        EXPECT_NE(plot.err.str().find(c.says), std::string::npos) << c.name << plot.err.str();
        EXPECT_NE(plot.err.str().find("Usage: tvx --plot KIND"), std::string::npos) << c.name;
        EXPECT_EQ(plot.out.str(), "") << c.name;
    }
}

TEST(PlotCommand, APictureThatCannotBeWrittenFails) {
    PlotRun plot;
    // The picture's folder does not exist, so saving fails after the design is drawn: status 1,
    // with the path named on stderr.
    const std::string nowhere = (plot.folder / "no-such-folder" / "x.png").string();
    EXPECT_EQ(plot.run({"lines", plot.design(), "-o", nowhere}), 1);
    EXPECT_NE(plot.err.str().find("cannot write " + nowhere), std::string::npos);
}

TEST(PlotCommand, WithoutFontsThePictureHasItsLinesAndAWarning) {
    PlotRun plot;
    // The extra argument points the font lookup at a folder with no fonts. The lines are still
    // drawn, and the missing font is only a warning, so the status stays 0.
    ASSERT_EQ(plotCommand({"lines", plot.design(), "-o", plot.picture()}, plot.out, plot.err,
                          plot.kinds, plot.folder / "no-fonts"),
              0);
    EXPECT_NE(plot.err.str().find("warning: no console font"), std::string::npos);
    EXPECT_EQ(test::readPngImage(plot.picture()).at(300, 10), 7);
}

}  // namespace
}  // namespace tvx
