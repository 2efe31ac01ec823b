// The command keys of the form, the File, Options and Select Mode menus, and the quit
// and restart confirmations with the unsaved-data warning.
#include <gtest/gtest.h>

#include <filesystem>

#include "menu_test_support.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::DesignerRun;

// Shared tail of the unsaved-data warning; restart, quit and the File Menu all draw it from row
// 19, column 53 or 54.
const std::string kWarning = "is not saved.  Press <F1> ";

// ---- Restart ----------------------------------------------------------------------

TEST(RestartKey, EscInTheFirstPassRestartsAtOnceWithValuesTyped) {
    DesignerRun run;
    run.tvx.state.modeCode = EntryMode::manual;
    // In manual entry the frequency is entered and a length is still half typed, so this is the
    // first pass; Esc restarts at once, with no confirmation box.
    run.enter("14.2").type("10.5").press(keys::Esc);
    EXPECT_EQ(run.runForm(), FormExit::restart);
    EXPECT_FALSE(run.shows(19, 55, " Restarting program "));
    // The empty keyboard shows that the restart used up every scripted key.
    EXPECT_TRUE(run.keyboard.empty());
}

TEST(RestartKey, OnceReadyAsksForR) {
    DesignerRun run;
    run.readyDesign();
    // Once the design is ready, Esc only asks; the false result goes with the confirmation box
    // still waiting for a key.
    run.press(keys::Esc);
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(19, 55, " Restarting program "));
    EXPECT_TRUE(run.shows(21, 54, " Press <R> to confirm "));
    EXPECT_TRUE(run.shows(25, 30, " Restore"));
}

TEST(RestartKey, AnyOtherKeyReturnsToTheForm) {
    DesignerRun run;
    run.readyDesign();
    // Any key other than R closes the box and redraws the bottom line with the Esc label, leaving
    // the design ready.
    run.press(keys::Esc).press("x");
    EXPECT_FALSE(run.runForm());
    EXPECT_FALSE(run.shows(19, 55, " Restarting program "));
    EXPECT_TRUE(run.shows(25, 25, " Esc: Restart "));
    EXPECT_TRUE(run.tvx.state.designReady);
}

TEST(RestartKey, RWithANeverSavedDesignWarns) {
    DesignerRun run;
    run.readyDesign();
    // Lowercase r confirms as well; with no file name the design counts as never saved, so the
    // warning and a beep come first.
    run.press(keys::Esc).type("r");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(19, 53, kWarning));
    EXPECT_GT(run.screen.beepCount(), 0u);
}

TEST(RestartKey, AnyKeyButF1AtTheWarningRestarts) {
    DesignerRun run;
    run.readyDesign();
    // At the warning, any key other than F1 drops the unsaved design and restarts.
    run.press(keys::Esc).type("r").press("x");
    EXPECT_EQ(run.runForm(), FormExit::restart);
}

TEST(RestartKey, RWithASavedDesignRestartsWithoutWarning) {
    DesignerRun run;
    run.readyDesign();
    // A file name set on the state is enough here to skip the warning.
    run.tvx.state.fileName = "KEPT";
    run.press(keys::Esc).type("R");
    EXPECT_EQ(run.runForm(), FormExit::restart);
}

TEST(RestartKey, F1AtTheWarningSavesAndThenRestarts) {
    DesignerRun run;
    run.readyDesign();
    // F1 at the warning opens the save prompt. The typed name is saved upper-cased with the .ANT
    // extension, and the final key then lets the restart go ahead.
    run.press(keys::Esc).type("R").press(keys::F1).type("keep").press(keys::Enter).press("x");
    EXPECT_EQ(run.runForm(), FormExit::restart);
    EXPECT_TRUE(std::filesystem::exists(run.folder.path() / "KEEP.ANT"));
}

TEST(RestartKey, EscInTheRequestedSaveNeitherSavesNorRestarts) {
    DesignerRun run;
    run.readyDesign();
    // Esc in the save prompt cancels both steps: nothing is written, the unsaved flag stays, and
    // the pending restart is cleared.
    run.press(keys::Esc).type("R").press(keys::F1).type("ab").press(keys::Esc);
    EXPECT_FALSE(run.runForm());
    EXPECT_FALSE(std::filesystem::exists(run.folder.path() / "AB.ANT"));
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
    EXPECT_FALSE(run.tvx.commands.restartAfterSave);
    EXPECT_TRUE(run.tvx.state.designReady);
}

// ---- Quit ---------------------------------------------------------------------------

TEST(QuitKey, AsksOnTheBottomLine) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::CtrlQ);
    EXPECT_FALSE(run.runForm());
    // The quit prompt replaces part of the bottom frame line; its seven cells from column 12 use
    // the blink colour on background 1.
    EXPECT_TRUE(run.shows(25, 5, " QUIT ? [Y/N] "));
    EXPECT_TRUE(coloursAre(run.screen, 25, 12, 7, run.tvx.colours.blinkColor, 1));
}

TEST(QuitKey, NOrEscWritesTheQuitKeyBack) {
    // N and Esc both decline, and the bottom line gets its Ctrl+Q label back.
    for (const std::string& answer : {std::string("n"), keys::Esc}) {
        DesignerRun run;
        run.readyDesign();
        run.press(keys::CtrlQ).press(answer);
        EXPECT_FALSE(run.runForm());
        EXPECT_TRUE(run.shows(25, 3, "── Ctrl+Q: Quit "));
        EXPECT_TRUE(run.tvx.state.designReady);
    }
}

TEST(QuitKey, YWithoutUnsavedChangesEndsAtOnce) {
    DesignerRun run;
    run.readyDesign();
    // Keys other than Y or N are ignored at the prompt, so the x changes nothing and the y quits.
    run.press(keys::CtrlQ).type("x").type("y");  // other keys are ignored
    EXPECT_EQ(run.runForm(), FormExit::quit);
}

TEST(QuitKey, CtrlCMeansCtrlQ) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::CtrlC).type("Y");
    EXPECT_EQ(run.runForm(), FormExit::quit);
}

TEST(QuitKey, UnsavedChangesBringTheWarning) {
    DesignerRun run;
    run.readyDesign();
    // Entering a new frequency marks the design as changed, so the quit below stops at the
    // warning.
    run.enter("14.25");  // a changed value
    run.press(keys::CtrlQ).type("Y");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(18, 53, "WARNING!"));
    EXPECT_TRUE(run.shows(19, 53, kWarning));
}

TEST(QuitKey, UnsavedChangesAndF1SaveAndThenEnd) {
    DesignerRun run;
    run.readyDesign();
    run.enter("14.25").press(keys::CtrlQ).type("Y").press(keys::F1);
    run.type("last").press(keys::Enter).press("x");
    EXPECT_EQ(run.runForm(), FormExit::quit);
    // The saved file holds the changed frequency in the file's space-padded, CRLF-ended number
    // format.
    EXPECT_NE(run.folder.read("LAST.ANT").find(" 14.25 \r\n"), std::string::npos);
}

TEST(QuitKey, UnsavedChangesAndAnotherKeyEndWithoutSaving) {
    DesignerRun run;
    run.readyDesign();
    // Enter counts as "another key" at the warning. The loop below proves that no .ANT file was
    // written anywhere in the folder.
    run.enter("14.25").press(keys::CtrlQ).type("Y").press(keys::Enter);
    EXPECT_EQ(run.runForm(), FormExit::quit);
    for (const auto& entry : std::filesystem::directory_iterator(run.folder.path()))
        EXPECT_NE(entry.path().extension(), ".ANT");
}

// The warning answered with another key in the File Menu is not asked again at quit,
// unless a value was changed since.
TEST(QuitKey, WarningDeclinedInTheFileMenuIsNotAskedTwice) {
    DesignerRun run;
    run.readyDesign();
    // G with a never-saved design raises the warning; x declines it and the file list opens. The
    // declined state is then kept in warningDeclined.
    run.press(keys::F1).type("G").press("x");  // declined: the list opens
    run.press(keys::Esc).press(keys::Esc);     // list, File Menu
    run.press(keys::CtrlQ).type("Y");
    EXPECT_EQ(run.runForm(), FormExit::quit);
    EXPECT_TRUE(run.tvx.commands.warningDeclined);
}

TEST(QuitKey, AChangeAfterDecliningBringsTheWarningBack) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::F1).type("G").press("x").press(keys::Esc).press(keys::Esc);
    // A value entered after declining clears that state, so quitting warns again.
    run.enter("14.3").press(keys::CtrlQ).type("Y");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(19, 53, kWarning));
}

// ---- File Menu -----------------------------------------------------------------------

TEST(FileMenu, FreshProgramShowsSaveAndPrintDisabled) {
    DesignerRun run;
    // With no design yet, F1 opens the File Menu and the script ends with it waiting.
    EXPECT_FALSE(run.command(keys::F1));
    const TextScreen& s = run.screen;
    EXPECT_TRUE(run.shows(15, 60, " File Menu "));
    EXPECT_TRUE(run.shows(17, 56, " Get saved files"));
    // A disabled item shows an underscore where its hot letter would be, one column right of the
    // enabled text, and it is drawn in the dim colour.
    EXPECT_TRUE(run.shows(19, 57, "_ave this file "));
    EXPECT_TRUE(run.shows(21, 57, "_rint this file   "));
    EXPECT_TRUE(run.shows(23, 56, " Delete a f1le  "));
    EXPECT_TRUE(coloursAre(s, 19, 57, 15, run.tvx.colours.dimColor, 1));
    EXPECT_TRUE(coloursAre(s, 21, 57, 18, run.tvx.colours.dimColor, 1));
    // The highlight starts on the first item, which is two cells wide from column 56.
    EXPECT_TRUE(coloursAre(s, 17, 56, 2, run.tvx.colours.highlightForeColor,
                           run.tvx.colours.highlightBackColor));
    EXPECT_TRUE(run.shows(25, 38, " Esc: Exit "));
}

TEST(FileMenu, FreshProgramIgnoresSAndPButGetAndDeleteWork) {
    DesignerRun run;
    // S and P are ignored while disabled: the menu stays open and no save box appears.
    run.type("SP");
    EXPECT_FALSE(run.command(keys::F1));
    EXPECT_TRUE(run.shows(15, 60, " File Menu "));
    EXPECT_FALSE(run.shows(15, 59, " Saving Data "));

    run.type("g");
    EXPECT_FALSE(run.command(keys::F1));
    EXPECT_TRUE(run.shows(15, 59, " .Ant Files "));

    // A second, separate run is needed because the G above already left the File Menu for the file
    // list; D opens the delete box and sets deleteFlag.
    DesignerRun del;
    del.type("d");
    EXPECT_FALSE(del.command(keys::F1));
    EXPECT_TRUE(del.shows(15, 59, " Delete File "));
    EXPECT_TRUE(del.tvx.commands.deleteFlag);
}

TEST(FileMenu, ReadyDesignShowsAllItems) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::F1);
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(19, 56, " Save this file "));
    EXPECT_TRUE(run.shows(21, 56, " Print this file   "));
}

TEST(FileMenu, GWithANeverSavedDesignWarnsFirst) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::F1).type("G");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(19, 53, kWarning));
}

TEST(FileMenu, EscReturnsToTheField) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::F1).press(keys::Esc);
    EXPECT_FALSE(run.runForm());
    EXPECT_FALSE(run.shows(15, 60, " File Menu "));
    EXPECT_TRUE(run.shows(25, 25, " Esc: Restart "));
    EXPECT_EQ(run.tvx.state.formRow, 4);
}

TEST(FileMenu, SaveRemembersTheNameForTheNextSave) {
    DesignerRun run;
    run.readyDesign();
    // The typed name is stored upper-cased. It clears the unsaved flag, appears in the title at
    // row 3, and the file's bytes equal the shared three-element text.
    run.press(keys::F1).type("S").type("yagi3").press(keys::Enter).press(keys::Enter);
    EXPECT_FALSE(run.runForm());
    EXPECT_EQ(run.tvx.state.fileName, "YAGI3");
    EXPECT_FALSE(run.tvx.state.unsavedChanges);
    EXPECT_TRUE(run.shows(3, 60, " YAGI3.ANT "));
    EXPECT_EQ(run.folder.read("YAGI3.ANT"), testing::kThreeElementFile);
    EXPECT_FALSE(run.shows(15, 59, " Saving Data "));
}

// ---- Options Menu --------------------------------------------------------------------

TEST(OptionsMenu, CMidwayThroughTheFirstPassDoesNothing) {
    DesignerRun run;
    run.tvx.state.modeCode = EntryMode::manual;
    // Midway through the first pass the units cannot change: C is ignored, the menu stays, and the
    // setup file keeps its metric flag.
    run.enter("14.2").press(keys::F2).type("C");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(15, 59, " Options Menu "));
    EXPECT_TRUE(run.shows(17, 57, "_hange to Ft/In"));
    EXPECT_EQ(run.tvx.state.unitsFeet, 0);
    EXPECT_EQ(run.folder.read("TVXD.INF"), " 0 \r\n 12 \r\n");
}

TEST(OptionsMenu, EscMidwayThroughTheFirstPassGoesOnWithTheOpenField) {
    DesignerRun run;
    run.tvx.state.modeCode = EntryMode::manual;
    // Esc goes back to the open field, so the next value entered lands in the first element
    // length.
    run.enter("14.2").press(keys::F2).type("C").press(keys::Esc).enter("10.5634");
    EXPECT_FALSE(run.runForm());
    EXPECT_FLOAT_EQ(run.tvx.design.frequency, 14.2f);
    EXPECT_FLOAT_EQ(run.tvx.design.elementLength[1], 10.5634f);
}

TEST(OptionsMenu, CBeforeAnyValueSwitchesUnitsAndRewritesTheSetupFile) {
    DesignerRun run;
    run.tvx.state.modeCode = EntryMode::manual;
    // Before any value is entered, c switches to feet at once. It rewrites the first value of
    // TVXD.INF and changes the unit and diameter labels.
    run.press(keys::F2).type("c");
    EXPECT_FALSE(run.runForm());
    EXPECT_EQ(run.tvx.state.unitsFeet, 1);
    EXPECT_EQ(run.folder.read("TVXD.INF"), " 1 \r\n 12 \r\n");
    EXPECT_EQ(run.tvx.labels.unitsName, " Ft/in");
    EXPECT_EQ(run.tvx.form.diameterPrefix, "Rfl ");
}

TEST(OptionsMenu, ReadyDesignSwitchesUnitsAndRedrawsTheForm) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::F2);
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(17, 56, " Change to Ft/In"));
    EXPECT_TRUE(run.shows(19, 56, " Fed element Options"));
    EXPECT_TRUE(run.shows(21, 56, " Scaler "));
    EXPECT_TRUE(run.shows(23, 56, " Element compensation"));
    EXPECT_TRUE(run.shows(25, 63, " V: View Ant. "));
}

TEST(OptionsMenu, CSwitchesUnitsOfAReadyDesign) {
    DesignerRun run;
    run.readyDesign();
    run.press(keys::F2).type("C");
    EXPECT_FALSE(run.runForm());
    EXPECT_EQ(run.tvx.state.unitsFeet, 1);
    // Lengths are multiplied by 3.2808399 feet per metre; for example, 10.5634 m becomes about
    // 34.657 ft.
    EXPECT_NEAR(run.tvx.design.elementLength[1], 10.5634 * 3.2808399, 1e-4);
    EXPECT_TRUE(run.shows(4, 4, "OPERATING FREQUENCY"));
    EXPECT_EQ(run.tvx.state.formRow, 4);
}

TEST(OptionsMenu, FirstPassShowsTheLaterItemsDisabled) {
    DesignerRun run;
    run.tvx.state.modeCode = EntryMode::manual;
    // S and E belong to disabled items in the first pass, so neither leaves the Options Menu.
    run.enter("14.2").press(keys::F2).type("SE");
    EXPECT_FALSE(run.runForm());
    EXPECT_TRUE(run.shows(19, 56, " Fed element Options"));
    EXPECT_TRUE(run.shows(21, 57, "_caler"));
    EXPECT_TRUE(run.shows(23, 57, "_lement compensation"));
    EXPECT_TRUE(coloursAre(run.screen, 21, 57, 6, run.tvx.colours.dimColor, 1));
    EXPECT_TRUE(run.shows(15, 59, " Options Menu "));  // S and E were ignored
}

// ---- Select Mode ---------------------------------------------------------------------

struct ModeCase {
    std::string key;
    std::string modeCode;
    bool taperedEntry;
};

TEST(SelectModeMenu, KeysChooseTheEntryMode) {
    // Enter acts like m. W gives the manual mode with tapered elements, shown as "Mt". Esc leaves
    // no mode. Every key returns startFirstPass and closes the menu.
    for (const ModeCase& c : {ModeCase{"m", "M", false}, ModeCase{keys::Enter, "M", false},
                              ModeCase{"w", "Mt", true}, ModeCase{keys::Esc, "", false}}) {
        DesignerRun run;
        run.press(c.key);
        EXPECT_EQ(run.command(keys::F5), CommandResult::startFirstPass) << c.modeCode;
        EXPECT_EQ(entryModeText(run.tvx.state.modeCode), c.modeCode);
        EXPECT_EQ(run.tvx.commands.taperedEntry, c.taperedEntry);
        EXPECT_FALSE(run.shows(15, 59, " Select Mode "));
    }
}

TEST(SelectModeMenu, FirstPassMenuAndReadyMenu) {
    DesignerRun fresh;
    EXPECT_FALSE(fresh.command(keys::F5));
    EXPECT_TRUE(fresh.shows(15, 59, " Select Mode "));
    EXPECT_TRUE(fresh.shows(17, 56, " Auto Mode menu      "));
    EXPECT_TRUE(fresh.shows(19, 56, " Manual entry    "));
    EXPECT_TRUE(fresh.shows(21, 56, " With Tapered el's "));
    EXPECT_EQ(fresh.screen.cell(19, 73).code, 17);
    EXPECT_EQ(fresh.screen.cell(19, 75).code, 217);

    DesignerRun ready;
    ready.readyDesign();
    // With a ready design W is dimmed and ignored, the mode stays manual, and the Auto line shows
    // its ^A shortcut.
    ready.press(keys::F5).type("W");
    EXPECT_FALSE(ready.runForm());
    EXPECT_EQ(ready.tvx.state.modeCode, EntryMode::manual);
    EXPECT_TRUE(ready.shows(15, 59, " Select Mode "));  // W ignored
    EXPECT_TRUE(ready.shows(21, 57, "_ith Tapered el's "));
    EXPECT_TRUE(ready.shows(17, 73, " ^A "));
    EXPECT_TRUE(coloursAre(ready.screen, 21, 57, 18, ready.tvx.colours.dimColor, 1));
}

TEST(SelectModeMenu, AutoWithTheHighlightBelowDirectorOneShowsTheError) {
    DesignerRun run;
    run.readyDesign();
    // With the highlight moved to form row 10, Auto is refused: the position error is drawn, its
    // shown flag is set, and autoMode stays off.
    run.tvx.state.formRow = 10;
    run.type("a");
    EXPECT_EQ(run.command(keys::F5), CommandResult::resumeField);
    EXPECT_TRUE(run.shows(18, 56, "HILIGHT POS. ERROR"));
    EXPECT_TRUE(run.tvx.commands.highlightErrorShown);
    EXPECT_FALSE(run.tvx.commands.autoMode);
}

TEST(SelectModeMenu, F1AndF2OpenTheOtherMenusInstead) {
    DesignerRun run;
    // F2 pressed while Select Mode is open switches straight to the Options Menu.
    run.press(keys::F2);
    EXPECT_FALSE(run.command(keys::F5));
    EXPECT_TRUE(run.shows(15, 59, " Options Menu "));
}

// ---- Commands that come with later parts ------------------------------------------------

TEST(CommandKeys, BandwidthNeedsAReadyDesign) {
    DesignerRun run;
    // Without a ready design F6 hands back to the field and draws no table.
    EXPECT_EQ(run.command(keys::F6), CommandResult::resumeField);
    EXPECT_FALSE(run.shows(2, 9, "Freq.(MHz)"));
    run.readyDesign();
    EXPECT_FALSE(run.command(keys::F6));  // the bandwidth menu waits for its keys
    EXPECT_TRUE(run.shows(2, 9, "Freq.(MHz)"));
}

TEST(CommandKeys, CtrlANeedsAReadyDesignOrTheAutomaticMode) {
    DesignerRun run;
    // Ctrl+A is ignored with neither a ready design nor autoMode set; setting autoMode alone is
    // enough to open Auto Options.
    EXPECT_EQ(run.command(keys::CtrlA), CommandResult::resumeField);
    EXPECT_FALSE(run.shows(15, 59, " Auto Options "));
    run.tvx.commands.autoMode = true;
    EXPECT_FALSE(run.command(keys::CtrlA));
    EXPECT_TRUE(run.shows(15, 59, " Auto Options "));
}

}  // namespace
}  // namespace tvx
