// F4 on the form: the optimisers open only on a design with an analysed boom.
#include <gtest/gtest.h>

#include <cmath>

#include "menu_test_support.h"

namespace tvx {
namespace {

using testing::DesignerRun;

TEST(OptimiseCommand, F4WaitsForAnAnalysedBoom) {
    DesignerRun run;
    run.readyDesign();
    run.tvx.analysis.lastFrontDistance[1] = 0;  // as a design file just loaded leaves it
    EXPECT_EQ(run.command(keys::F4), CommandResult::resumeField);
    EXPECT_FALSE(run.shows(15, 57, " Select Optimize "));
    analyzeDesign(run.tvx);
    run.press(keys::Esc);
    EXPECT_EQ(run.command(keys::F4), CommandResult::resumeField);
    run.type("D");
    EXPECT_EQ(run.command(keys::F4), CommandResult::reopenField);
    EXPECT_LT(std::abs(run.tvx.results.feedReactance), 0.1f);
    EXPECT_TRUE(run.shows(14, 52, " F4: Optimize "));
}

}  // namespace
}  // namespace tvx
