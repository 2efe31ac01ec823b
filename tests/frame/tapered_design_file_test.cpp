// A tapered, boom-compensated design saved and brought back: by the File Menu of a new
// run and by tvx --analyze, both must analyse the design the form had.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "commands/batch_analysis.h"
#include "corrections/boom_compensation_dialog.h"
#include "corrections/correction_test_support.h"
#include "files/design_file.h"
#include "frame/menu_test_support.h"

namespace tvx::testing {
namespace {

// The tapered 3-element design with a 3 mm boom compensation, as the form leaves it.
void compensatedDesign(DialogRun& run) {
    run.ready();
    makeTapered(run.tvx);
    run.press(keys::Enter).enter("50").enter("0").keys("R");
    boomConditionsScreen(run.tvx);
    ASSERT_EQ(run.tvx.design.compensationState, 3);
    analyzeDesign(run.tvx);
}

void expectSameResults(const Results& got, const Results& want) {
    EXPECT_NEAR(got.forwardGain, want.forwardGain, 1e-4);
    EXPECT_NEAR(got.frontToBack, want.frontToBack, 1e-3);
    EXPECT_NEAR(got.feedResistance, want.feedResistance, 1e-3);
    EXPECT_NEAR(got.feedReactance, want.feedReactance, 1e-3);
}

TEST(TaperedDesignFile, AnalyzeGivesTheFormsResults) {
    DialogRun run;
    compensatedDesign(run);
    test::TempFolder folder;
    run.tvx.environment.folder = folder.path();
    ASSERT_TRUE(writeDesignFile(run.tvx.environment.folder, "TAPER", run.tvx.design,
                                run.tvx.state.unitsFeet != 0));

    std::string error;
    const auto loaded = loadAnalysedDesign((folder / "TAPER.ANT").string(), error);
    ASSERT_TRUE(loaded) << error;
    expectSameResults(loaded->results, run.tvx.results);
    for (int e = 1; e <= 3; ++e) {
        EXPECT_NEAR(loaded->design.elementLength[e], run.tvx.design.elementLength[e], 1e-5);
        EXPECT_NEAR(loaded->design.lengthCorrection[e], run.tvx.design.lengthCorrection[e], 1e-5);
    }
    bool analysed = false;
    const std::string line = analyseFileAsJson((folder / "TAPER.ANT").string(), analysed);
    EXPECT_TRUE(analysed);
    EXPECT_NE(line.find("\"tapered\":true,\"boomCompensation\":0.003,"), std::string::npos) << line;
}

TEST(TaperedDesignFile, LoadedInANewRunGivesTheSameResults) {
    DialogRun run;
    compensatedDesign(run);
    DesignerRun next;
    run.tvx.environment.folder = next.folder.path();
    ASSERT_TRUE(writeDesignFile(run.tvx.environment.folder, "TAPER", run.tvx.design,
                                run.tvx.state.unitsFeet != 0));
    next.press(keys::F1).type("G").type("TAPER").press(keys::Enter);
    EXPECT_FALSE(next.runForm());
    EXPECT_EQ(next.tvx.design.compensationState, 3);
    EXPECT_TRUE(next.shows(24, 59, "Bm  Tpr"));
    expectSameResults(next.tvx.results, run.tvx.results);
}

TEST(TaperedDesignFile, FeetRunLoadsTheSameElements) {
    DialogRun run;
    compensatedDesign(run);
    DesignerRun next(true);
    run.tvx.environment.folder = next.folder.path();
    ASSERT_TRUE(writeDesignFile(run.tvx.environment.folder, "TAPER", run.tvx.design,
                                run.tvx.state.unitsFeet != 0));
    next.press(keys::F1).type("G").type("TAPER").press(keys::Enter);
    EXPECT_FALSE(next.runForm());
    for (int e = 1; e <= 3; ++e)
        EXPECT_NEAR(next.tvx.design.elementLength[e] * 0.3048, run.tvx.design.elementLength[e],
                    2e-5);
    EXPECT_NEAR(next.tvx.results.forwardGain, run.tvx.results.forwardGain, 1e-3);
}

// Taper data no element can be built from: the file still loads and analyses, with the
// lengths it holds and no correction.
TEST(TaperedDesignFile, UnusableTaperDataKeepTheStoredLengths) {
    test::TempFolder folder;
    folder.write("ZERO.ANT",
                 " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.5634 \r\n 9.99296 \r\n 9.29577 \r\n"
                 " 3.16901 \r\n 3.16901 \r\n 0 \r\n 0 \r\n 0 \r\n 2 \r\n 25 \r\n 0 \r\n"
                 " 500 \r\n 500 \r\n 500 \r\n 0 \r\n 0 \r\n 0 \r\n");
    std::string error;
    const auto loaded = loadAnalysedDesign((folder / "ZERO.ANT").string(), error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->design.compensationState, 2);
    EXPECT_FLOAT_EQ(loaded->design.elementLength[1], 10.5634f);
    EXPECT_EQ(loaded->design.lengthCorrection[1], 0);
}

// A tapered 3-element file at 14.2 MHz (sections of 25 and 20 mm) whose stored lengths
// are those of the form; the reflector's centre and tip sections (cm) are given.
std::string taperedFile(const char* centre, const char* tip) {
    return std::string(
               " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.5634 \r\n 9.99296 \r\n"
               " 9.29577 \r\n 3.16901 \r\n 3.16901 \r\n 0 \r\n 0 \r\n 0 \r\n"
               " 2 \r\n 25 \r\n 20 \r\n") +
           centre + "\r\n 250 \r\n 230 \r\n" + tip + "\r\n 250 \r\n 235 \r\n";
}

// The reader rebuilds a tapered design's elements from its sections and checks them as
// it checks the stored values: what loads can always be saved and loaded again. A
// reflector built to 197 m is refused, naming it, whatever the units of the run.
TEST(TaperedDesignFile, RebuiltElementsPassTheSameCheckAsStoredOnes) {
    const std::string tooLong = taperedFile("5000", "4850");
    for (const float feet : {0.0f, 1.0f}) {
        Tvx tvx;
        tvx.state.unitsFeet = feet;
        std::string fault;
        EXPECT_EQ(loadDesignText(tvx, tooLong, &fault), DesignFileRead::badValue) << feet;
        EXPECT_NE(fault.find("reflector length 19"), std::string::npos) << fault;
        EXPECT_NE(fault.find("taper sections"), std::string::npos) << fault;
        EXPECT_EQ(tvx.design.frequency, 0) << feet;  // nothing loaded
    }
    test::TempFolder folder;
    folder.write("LONG.ANT", tooLong);
    std::string error;
    EXPECT_FALSE(loadAnalysedDesign((folder / "LONG.ANT").string(), error));
    EXPECT_NE(error.find("taper sections"), std::string::npos) << error;

    // A usable schedule loads rebuilt, with the compensation's pi, and its saved copy
    // loads the same elements.
    Tvx tvx;
    ASSERT_EQ(loadDesignText(tvx, taperedFile("260", "270")), DesignFileRead::loaded);
    EXPECT_EQ(tvx.state.pi, kTaperPi);
    EXPECT_GT(tvx.design.lengthCorrection[1], 0);
    Tvx again;
    ASSERT_EQ(loadDesignText(again, designFileText(tvx.design, false)), DesignFileRead::loaded);
    EXPECT_EQ(again.design.elementLength[1], tvx.design.elementLength[1]);

    // An untapered design keeps its stored lengths, and pi.
    Tvx boom;
    ASSERT_EQ(loadDesignText(boom, kThreeElementFile), DesignFileRead::loaded);
    EXPECT_EQ(boom.design.elementLength[1], 10.5634f);
    EXPECT_EQ(boom.state.pi, 3.1415927f);
}

// Section texts that are no usable numbers never reach the design as one.
TEST(TaperedDesignFile, SectionTextsThatAreNoNumbers) {
    for (const char* cell : {"nan", "inf", "1e999", "-5", "x"}) {
        test::TempFolder folder;
        std::string file =
            " 14.2 \r\n 0 \r\n 25 \r\n 25 \r\n 10.5634 \r\n 9.99296 \r\n"
            " 3.16901 \r\n 0 \r\n 0 \r\n 0 \r\n 2 \r\n 25 \r\n 20 \r\n";
        for (int i = 0; i < 4; ++i)
            file += std::string(cell) + "\r\n";
        folder.write("BAD.ANT", file);
        std::string error;
        const auto loaded = loadAnalysedDesign((folder / "BAD.ANT").string(), error);
        if (!loaded) continue;  // refused as no design: nothing was loaded
        for (int e = 1; e <= 2; ++e) {
            EXPECT_TRUE(std::isfinite(loaded->design.elementLength[e])) << cell;
            EXPECT_TRUE(std::isfinite(loaded->design.lengthCorrection[e])) << cell;
        }
        EXPECT_FLOAT_EQ(loaded->design.elementLength[1], 10.5634f) << cell;
    }
}

}  // namespace
}  // namespace tvx::testing
