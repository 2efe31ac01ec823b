/*
 * Tests the element compensation menu by queuing keys on a DialogRun before calling it; when the
 * queued keys run out the call throws ScriptExhausted, which lets a test stop the menu mid-way and
 * read the screen. The schedule editor is passed in as a callable, so a test can count its runs
 * and change the schedule as if it had been typed. An editor that returns true has its schedule
 * compensated and analysed and the design marked unsaved. An editor that returns false leaves the
 * design as it was.
 */
#include "corrections/element_compensation_menu.h"

#include <gtest/gtest.h>

#include "correction_test_support.h"

namespace tvx::testing {
namespace {

TEST(ElementCompensationMenu, ItemsOfADesignWithoutTaper) {
    DialogRun run;
    run.ready();
    run.keys("E");  // no taper: ignored, the menu stays
    EXPECT_THROW(elementCompensationMenu(run.tvx, nullptr), ScriptExhausted);
    EXPECT_TRUE(run.shows(15, 54, " Element Compensation "));
    EXPECT_TRUE(run.shows(17, 56, " Boom Compensation"));
    EXPECT_TRUE(run.shows(19, 57, "_dit Taper Schedule"));
    // Without a taper the Edit item is drawn in the dim colour over five cells from column 57.
    EXPECT_TRUE(coloursAre(run.screen, 19, 57, 5, run.tvx.colours.dimColor, 1));
    EXPECT_TRUE(run.shows(21, 56, " View El. Resonance"));
    EXPECT_TRUE(run.shows(25, 2, "───────────────────"));
}

TEST(ElementCompensationMenu, EditorRunsOnlyOnATaperedDesign) {
    int runs = 0;
    const TaperScheduleEditor editor = [&runs](Tvx& tvx) {
        ++runs;
        // As if the tip of the reflector had been typed 10 cm longer.
        std::string& tip = tvx.design.taperSchedule[2][1];
        tip = numberTextDouble(readNumber(tip) + 10);
        return true;
    };
    DialogRun untapered;
    untapered.ready();
    // Esc after the ignored E leaves the menu, so this call returns instead of running out of
    // keys.
    untapered.keys("E").press(keys::Esc);
    elementCompensationMenu(untapered.tvx, editor);
    EXPECT_EQ(runs, 0);

    DialogRun run;
    run.ready();
    makeTapered(run.tvx);
    // The physical length is the equivalent length plus its correction, taken before the edit. The
    // schedule holds one half element in cm (makeTapered makes the tip half the length in cm less
    // 120 and 180), so 10 cm more on the tip lengthens the whole element by 0.2 m.
    const float physical = run.tvx.design.elementLength[1] + run.tvx.design.lengthCorrection[1];
    run.keys("e");
    elementCompensationMenu(run.tvx, editor);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(run.shows(19, 56, " Edit Taper Schedule"));
    // The edited schedule is compensated and analysed: the reflector is 20 cm longer.
    EXPECT_NEAR(run.tvx.design.elementLength[1] + run.tvx.design.lengthCorrection[1],
                physical + 0.2, 1e-4);
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
}

TEST(ElementCompensationMenu, EditorLeftWithEscChangesNothing) {
    DialogRun run;
    run.ready();
    makeTapered(run.tvx);
    const Design before = run.tvx.design;
    run.keys("E");
    // An editor that returns false stands for one left with Esc.
    elementCompensationMenu(run.tvx, [](Tvx&) { return false; });
    EXPECT_TRUE(run.tvx.design == before);
    EXPECT_FALSE(run.tvx.state.unsavedChanges);
}

}  // namespace
}  // namespace tvx::testing
