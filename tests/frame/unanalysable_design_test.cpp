// A design the analysis refuses has no results: those of the design before it are never
// shown, printed or optimised as its own.
#include <gtest/gtest.h>

#include <string>

#include "menu_test_support.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// The 14.2 MHz beam moved to 1.5 MHz on the form: "CANNOT ANALYSE", then a key.
void refusedDesign(DesignerRun& run) {
    run.readyDesign();
    ASSERT_TRUE(run.tvx.state.resultsCurrent);
    run.enter("1.5");
    EXPECT_FALSE(run.runForm());
    ASSERT_TRUE(run.shows(16, 59, "CANNOT ANALYSE"));
    // The form starts again with the message answered.
    run.enter("1.5").press("x");
    EXPECT_FALSE(run.runForm());
}

TEST(UnanalysableDesign, ResultsBoxShowsNoFiguresOfThePreviousDesign) {
    DesignerRun run;
    refusedDesign(run);
    EXPECT_FALSE(run.tvx.state.resultsCurrent);
    EXPECT_TRUE(run.shows(5, 53, "FORWARD GAIN =     -- dBi "));
    EXPECT_TRUE(run.shows(7, 53, "F to B RATIO =     -- dB   "));
    EXPECT_TRUE(run.shows(10, 53, "     -- not analysed    "));
    EXPECT_TRUE(run.shows(24, 72, "Metric"));

    // Screens rebuilt after a command show none either (F6 at the new frequency).
    run.press(keys::F6).press(keys::Esc);
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(10, 53, "     -- not analysed    "));

    // Back at a frequency it can analyse, the design has results again.
    run.enter("14.2");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.tvx.state.resultsCurrent);
    EXPECT_FALSE(run.shows(10, 53, "     -- not analysed    "));
}

TEST(UnanalysableDesign, FilePPrintsNoResultsAndF4DoesNothing) {
    DesignerRun run;
    refusedDesign(run);
    run.press(keys::F1).press("P");
    EXPECT_FALSE(run.runForm());
    const std::string sheet = run.folder.read("TVX.PRN");
    EXPECT_NE(sheet.find("1.5 MHz 3 element Yagi dimensions"), std::string::npos);
    EXPECT_NE(sheet.find("GAIN, F/B AND FEED IMP.: not analysed"), std::string::npos);
    EXPECT_EQ(sheet.find("GAIN: "), std::string::npos);

    EXPECT_EQ(run.command(keys::F4), CommandResult::resumeField);  // no optimiser menu
    EXPECT_FALSE(run.shows(15, 57, " Select Optimize "));
}

}  // namespace
}  // namespace tvx
