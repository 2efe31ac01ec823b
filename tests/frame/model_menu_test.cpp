// F8: the model switch and the ground and height beside it.
#include <gtest/gtest.h>

#include "menu_test_support.h"
#include "precise/precise_engine.h"

namespace tvx {
namespace {

using testing::DesignerRun;

// The keys are queued before F8, and the command reads them from the menu. "p" selects Precise,
// whose results must equal a PreciseEngine analysis of the same design. "d" later restores the
// designer's results exactly and its name on row 24.
TEST(ModelMenu, PreciseAnalysesAgainAndIsNamedOnTheStatusLineUntilDesignerComesBack) {
    DesignerRun run;
    run.readyDesign();
    const Results designer = run.tvx.results;
    EXPECT_TRUE(run.shows(24, 52, " VGA "));
    run.press("p").press(keys::Esc);
    EXPECT_EQ(run.command(keys::F8), CommandResult::reopenField);
    precise::PreciseEngine engine;
    const Results expected = precise::resultsOf(engine.analyse(run.tvx.design, false));
    EXPECT_EQ(run.tvx.results.feedResistance, expected.feedResistance);
    EXPECT_TRUE(run.shows(10, 53, "   36.0  -j   9.5 "));
    EXPECT_TRUE(run.shows(24, 51, "Precise"));

    run.press("d").press(keys::Esc);
    run.command(keys::F8);
    EXPECT_EQ(run.tvx.results.feedResistance, designer.feedResistance);
    EXPECT_TRUE(run.shows(24, 51, "  VGA  "));
}

// Four "g" presses go round the presets to poor. Three more go through sea and fresh to custom,
// where a permittivity of 0.5 is refused and 4 is then taken with the 0.01 conductivity.
TEST(ModelMenu, GroundGoesRoundThePresetsAndACustomGroundNeedsAPermittivityOfOneOrMore) {
    DesignerRun run;
    run.readyDesign();
    run.type("gggg").press(keys::Esc);
    run.command(keys::F8);
    EXPECT_EQ(run.tvx.model.ground, GroundChoice::poor);

    run.type("ggg");                                     // sea, fresh, then custom
    run.enter("0.01").enter("0.5");                      // refused: below 1
    run.press(keys::Enter).enter("4").press(keys::Esc);  // the key after the refusal
    run.command(keys::F8);
    EXPECT_EQ(run.tvx.model.ground, GroundChoice::custom);
    EXPECT_DOUBLE_EQ(run.tvx.model.conductivity, 0.01);
    EXPECT_DOUBLE_EQ(run.tvx.model.permittivity, 4);
}

// A height of 0.02 m is below the 0.025 m lowest, so the refusal waits for a key. The command
// returns nothing because the script ran out at that point.
TEST(ModelMenu, AHeightTooLowIsRefusedWithTheLowestTakenAndFeetAreTakenAsFeet) {
    DesignerRun run;
    run.readyDesign();
    run.type("h").enter("0.02");  // twice the 25 mm elements' radius is 0.025 m
    EXPECT_FALSE(run.command(keys::F8));
    EXPECT_TRUE(run.shows(17, 53, "Height too low:"));
    EXPECT_TRUE(run.shows(19, 53, "above 0.025 m please"));
    run.type("h").enter("15").press(keys::Esc);  // a new F8: the keys ran out above
    run.command(keys::F8);
    EXPECT_DOUBLE_EQ(run.tvx.model.heightMetres, 15);

    DesignerRun feet(true);
    feet.readyDesign();
    // In feet, 50 is stored as 50 × 0.3048 = 15.24 m.
    feet.type("h").enter("50").press(keys::Esc);
    feet.command(keys::F8);
    EXPECT_NEAR(feet.tvx.model.heightMetres, 15.24, 1e-9);
}

}  // namespace
}  // namespace tvx
