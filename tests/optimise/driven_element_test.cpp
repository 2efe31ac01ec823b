// The driven-element optimiser and the keys it meets.
#include <gtest/gtest.h>

#include <cmath>

#include "optimise/search_routines.h"
#include "optimiser_test_support.h"

namespace tvx::testing {
namespace {

TEST(ResonateFedElement, BringsTheThreeElementDesignToResonance) {
    OptimiserRun run;
    run.startRun();
    ASSERT_NEAR(run.results().feedReactance, -14.0, 0.1);
    const float before = run.tvx.design.elementLength[2];
    resonateFedElement(run.tvx);
    EXPECT_LT(std::abs(run.results().feedReactance), 0.05f);
    EXPECT_GT(run.tvx.design.elementLength[2], before);  // capacitive: lengthened
    EXPECT_EQ(run.tvx.run.progressElement, 2);
    EXPECT_EQ(run.results().forwardGain, freshResults(run.tvx).forwardGain);
}

TEST(ResonateFedElement, FirstStepFollowsTheReactanceOfTheLastAnalysis) {
    struct Case {
        float reactance;
        double change;  // in coarse steps of 0.001 x L2
    };
    for (const Case c : {Case{-7.3f, 1.0}, Case{3, -0.125}, Case{0.03f, -0.025}}) {
        OptimiserRun run;
        run.startRun();
        const float length = run.tvx.design.elementLength[2];
        run.tvx.results.feedReactance = c.reactance;
        // The first analysis finds the user's key: the keyboard's hook looks at the
        // length the first step made.
        float seen = 0;
        run.keyboard.onRead = [&] {
            if (run.keyboard.reads == 2) seen = run.tvx.design.elementLength[2];
        };
        resonateFedElement(run.tvx);
        const float expected = static_cast<float>(length + c.change * run.tvx.optimiser.coarseStep);
        EXPECT_NEAR(seen, expected, 1e-6) << "X = " << c.reactance;
    }
}

TEST(ResonateFedElement, ExactlyZeroReactanceTakesNoStep) {
    OptimiserRun run;
    run.startRun();
    run.tvx.results.feedReactance = 0;
    const float length = run.tvx.design.elementLength[2];
    resonateFedElement(run.tvx);
    EXPECT_EQ(run.tvx.design.elementLength[2], length);
    EXPECT_EQ(run.analyses(), 0u);
}

TEST(ResonateFedElement, EscBeforeTheStartShowsOneMomentAndStillResonates) {
    OptimiserRun run;
    run.startRun();
    run.keyboard.planned[1] = keys::Esc;  // found by its own pending-key read
    resonateFedElement(run.tvx);
    EXPECT_EQ(run.at(23, 56, "ONE MOMENT PLEASE..."), "ONE MOMENT PLEASE...");
    EXPECT_TRUE(coloursAre(run.screen, 23, 56, 20, run.tvx.colours.titleColor,
                           run.tvx.colours.backgroundColor));
    EXPECT_LT(std::abs(run.results().feedReactance), 0.05f);
    EXPECT_EQ(run.tvx.run.lastKey, keys::Esc);
}

// An Esc that one of the routine's own analyses reads stays pending: the routine that
// called it sees it afterwards. (It used to be overwritten by the next analysis.)
TEST(ResonateFedElement, EscReadByItsOwnAnalysisIsKeptForTheCaller) {
    OptimiserRun run;
    run.startRun();
    run.keyboard.planned[3] = keys::Esc;  // the second analysis's read
    resonateFedElement(run.tvx);
    ASSERT_GT(run.analyses(), 3u);  // analyses went on after the Esc
    EXPECT_EQ(run.tvx.run.lastKey, keys::Esc);
    EXPECT_LT(std::abs(run.results().feedReactance), 0.05f);
    EXPECT_NE(run.at(23, 56, "ONE MOMENT"), "ONE MOMENT");
}

TEST(ResonateFedElement, OtherKeysAreIgnoredAndTheBlankSwitchesTheView) {
    OptimiserRun run;
    run.startRun();
    run.keyboard.planned[2] = "x";
    run.keyboard.planned[3] = " ";
    int redraws = 0;
    run.tvx.console.showFormValues = [&](Tvx&) { ++redraws; };
    resonateFedElement(run.tvx);
    EXPECT_EQ(run.tvx.run.lastKey, "");
    EXPECT_EQ(run.tvx.run.viewChanges, 1);
    EXPECT_EQ(run.at(24, 53, "Spacebar: View changes.."), "Spacebar: View changes..");
    EXPECT_EQ(run.at(24, 77, "Y"), "Y");
    // Every analysis after the blank shows the trial on the form.
    EXPECT_EQ(redraws, int(run.analyses()) - 2);
}

}  // namespace
}  // namespace tvx::testing
