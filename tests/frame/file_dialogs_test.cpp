// The save, file list, load and delete dialogs on the in-memory screen.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "files/file_list_dialog.h"
#include "files/file_name_entry.h"
#include "files/save_dialog.h"
#include "frame/menu_test_support.h"
#include "frame/menus.h"
#include "platform/design_files.h"

namespace tvx {
namespace {

using testing::coloursAre;
using testing::DesignerRun;
using testing::kThreeElementFile;

// Adding 100 gives every name three digits, so plain string order matches numeric order: i = 1
// gives D101, i = 27 gives D127.
std::string nameOf(int i) {
    std::string name = "D" + std::to_string(100 + i);  // D101, D102 ... sort as numbered
    return name;
}

void writeDesigns(const DesignerRun& run, int count) {
    for (int i = 1; i <= count; ++i)
        run.folder.write(nameOf(i) + ".ANT", kThreeElementFile);
}

// Runs the file list (for loading unless deleting) until the keys run out.
void openList(DesignerRun& run, bool deleting = false) {
    // The flag picks deleting or loading before the list opens. ScriptExhausted is thrown once the
    // queued keys run out, and catching it leaves the screen as last drawn for the checks that
    // follow.
    run.tvx.commands.deleteFlag = deleting;
    try {
        fileListCommand(run.tvx);
    } catch (const ScriptExhausted&) {
    }
}

// Eight cells are the width of one name slot; both foreground and background must be the highlight
// colours.
bool highlighted(const DesignerRun& run, int row, int column) {
    return coloursAre(run.screen, row, column, 8, run.tvx.colours.highlightForeColor,
                      run.tvx.colours.highlightBackColor);
}

// ---- Listing ------------------------------------------------------------------------

TEST(DesignListing, NamesOfOneToEightCharactersAnyCaseSortedAtMostThreeHundred) {
    // 400 lower-case names are written in descending order. The listing still comes back
    // upper-cased, without extension, in ascending order, and only the first 300 of that order
    // (F1001 to F1300) are kept. The longer name, the text file and a directory ending in .ANT are
    // added alongside.
    DesignerRun run;
    for (int i = 400; i >= 1; --i)
        run.folder.write("f" + std::to_string(1000 + i) + ".ant", "x");
    run.folder.write("TOOLONGNAME.ANT", "x");
    run.folder.write("notes.txt", "x");
    std::filesystem::create_directory(run.folder.path() / "DIR.ANT");
    const auto names = listDesignNames(run.folder.path());
    ASSERT_EQ(names.size(), 300u);
    EXPECT_EQ(names.front(), "F1001");
    EXPECT_EQ(names.back(), "F1300");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(DesignListing, FindsANameInAnotherCase) {
    DesignerRun run;
    run.folder.write("yagi.Ant", kThreeElementFile);
    // The match ignores case but not length, and the result carries the name as it is on disk; the
    // prefix YAG finds nothing.
    const auto found = findDesignFile(run.folder.path(), "YAGI");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->filename(), "yagi.Ant");
    EXPECT_FALSE(findDesignFile(run.folder.path(), "YAG"));
}

// ---- The list -----------------------------------------------------------------------

TEST(FileList, TwentySevenFilesShowMoreAndPgDnShowsTheLastAlone) {
    // Nine names fill a column, in columns 52, 61 and 70 from row 16. The 10th name, D110, heads
    // column 61, and the 26th, D126, sits on row 23 of column 70. Row 24 of that column holds
    // More..., so a page holds 26 names.
    DesignerRun run;
    writeDesigns(run, 27);
    openList(run);
    EXPECT_TRUE(run.shows(15, 59, " .Ant Files "));
    EXPECT_TRUE(run.shows(16, 52, "D101    "));
    EXPECT_TRUE(run.shows(16, 61, "D110    "));
    EXPECT_TRUE(run.shows(23, 70, "D126    "));
    EXPECT_TRUE(run.shows(24, 70, "More... "));
    EXPECT_TRUE(run.shows(25, 62, " Pg Down: More "));
    EXPECT_TRUE(highlighted(run, 16, 52));

    // PgDn is queued before the list opens, so the list handles it as its first key. Page two
    // holds only D127, in the first slot, and it takes the highlight.
    DesignerRun paged;
    writeDesigns(paged, 27);
    paged.press(keys::PgDn);
    openList(paged);
    EXPECT_TRUE(paged.shows(16, 52, "D127    "));
    EXPECT_TRUE(paged.shows(17, 52, "        "));
    EXPECT_TRUE(paged.shows(24, 70, "        "));
    EXPECT_TRUE(paged.shows(25, 34, " Pg Up: Prev "));
    EXPECT_TRUE(highlighted(paged, 16, 52));
}

TEST(FileList, TwentySixFilesFitOnOnePage) {
    DesignerRun run;
    writeDesigns(run, 26);
    // With exactly 26 names there is no second page, so PgDn leaves the first page and its
    // highlight unchanged.
    run.press(keys::PgDn);
    openList(run);
    EXPECT_TRUE(run.shows(23, 70, "D126    "));
    EXPECT_TRUE(run.shows(24, 70, "        "));
    EXPECT_TRUE(highlighted(run, 16, 52));  // PgDn had nowhere to go
}

TEST(FileList, FifteenFilesDownFromTheNinthHeadsTheSecondColumn) {
    DesignerRun run;
    writeDesigns(run, 15);
    // Eight Downs from the first name reach the ninth, the bottom of column 52 at row 24.
    for (int i = 0; i < 8; ++i)
        run.press(keys::Down);
    openList(run);
    EXPECT_TRUE(highlighted(run, 24, 52));  // the ninth name

    DesignerRun next;
    writeDesigns(next, 15);
    for (int i = 0; i < 9; ++i)
        next.press(keys::Down);
    openList(next);
    EXPECT_TRUE(highlighted(next, 16, 61));
    EXPECT_TRUE(coloursAre(next.screen, 24, 52, 8, next.tvx.colours.textColor, 1));

    DesignerRun last;
    writeDesigns(last, 15);
    // Twenty Downs with 15 names stop at the last one. D115 is the sixth name of column 61, on row
    // 21.
    for (int i = 0; i < 20; ++i)
        last.press(keys::Down);
    openList(last);
    EXPECT_TRUE(highlighted(last, 21, 61));  // the fifteenth name stays highlighted
    EXPECT_TRUE(last.shows(21, 61, "D115    "));
}

TEST(FileList, TenTypedCharactersKeepEightAndBackspaceLeavesSeven) {
    DesignerRun run;
    writeDesigns(run, 3);
    // Typed letters are shown upper-cased, and entry stops at eight, so i and j are dropped.
    run.type("abcdefghij");
    openList(run);
    EXPECT_TRUE(run.shows(24, 23, "ABCDEFGH     "));

    DesignerRun back;
    writeDesigns(back, 3);
    back.type("abcdefghij").press(keys::Backspace);
    openList(back);
    EXPECT_TRUE(back.shows(24, 23, "ABCDEFG      "));
    EXPECT_TRUE(back.shows(24, 3, " ENTER a File name:"));
}

// No key is queued: an empty folder gives the message and a beep before any input is read.
TEST(FileList, EmptyFolderSaysFileNotFoundAtOnce) {
    DesignerRun run;
    openList(run);
    EXPECT_TRUE(run.shows(24, 32, " File not found! "));
    EXPECT_GT(run.screen.beepCount(), 0u);
}

TEST(FileList, EscReturnsToTheMenu) {
    DesignerRun run;
    writeDesigns(run, 3);
    // The flag is set by hand because fileListCommand is called directly here rather than through
    // openList.
    run.type("ab").press(keys::Esc);
    run.tvx.commands.deleteFlag = false;
    EXPECT_EQ(fileListCommand(run.tvx), FileListOutcome::backToMenu);
}

// ---- Loading ------------------------------------------------------------------------

TEST(LoadDialog, HighlightedNameLoadsAndForcesEnter) {
    DesignerRun run;
    writeDesigns(run, 2);
    // Down moves to the second name, so Enter loads D102. The loaded design is left ready, with a
    // forced Enter, manual entry mode and the form at row 4.
    run.press(keys::Down).press(keys::Enter);
    EXPECT_EQ(fileListCommand(run.tvx), FileListOutcome::loaded);
    EXPECT_EQ(run.tvx.state.fileName, "D102");
    EXPECT_FLOAT_EQ(run.tvx.design.frequency, 14.2f);
    EXPECT_EQ(run.tvx.design.elementCount, 3);
    EXPECT_TRUE(run.tvx.state.designReady);
    EXPECT_TRUE(run.tvx.commands.forcedEnter);
    EXPECT_EQ(run.tvx.state.modeCode, EntryMode::manual);
    EXPECT_EQ(run.tvx.state.formRow, 4);
    EXPECT_TRUE(run.shows(3, 60, " D102.ANT "));
}

TEST(LoadDialog, ATypedNameInAnotherCaseIsFound) {
    DesignerRun run;
    run.folder.write("yagi.ant", kThreeElementFile);
    run.type("yagi").press(keys::Enter);
    EXPECT_EQ(fileListCommand(run.tvx), FileListOutcome::loaded);
    EXPECT_EQ(run.tvx.state.fileName, "YAGI");
}

TEST(LoadDialog, FeetUnitsConvertTheMetricFile) {
    // In this feet-units run, metres are multiplied by 3.2808399 and millimetres by 0.03937008.
    // For example, 10.5634 m gives about 34.657 and 25 mm about 0.9843.
    DesignerRun run(true);
    run.folder.write("YAGI.ANT", kThreeElementFile);
    run.press(keys::Enter);
    EXPECT_EQ(fileListCommand(run.tvx), FileListOutcome::loaded);
    EXPECT_NEAR(run.tvx.design.elementLength[1], 10.5634 * 3.2808399, 1e-4);
    EXPECT_NEAR(run.tvx.design.elementDiameter[1], 25 * 0.03937008, 1e-5);
}

TEST(LoadDialog, BadFilesSayNotADesignFileAndChangeNothing) {
    const std::string cases[] = {
        "",                                                  // nothing at all
        " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n",                 // ends before the lengths
        " 14.2 \r\n x \r\n",                                 // not a number
        " 14.2 \r\n 40 \r\n",                                // too many directors
        " 14.2 \r\n 0 \r\n 25 \r\n 25 \r\n -3 \r\n 9 \r\n",  // a negative length
        "garbage\r\n",
    };
    // Each case starts with values that differ from every bad file, so any part of a failed load
    // that reached the design or the name would show in the checks below.
    for (const std::string& text : cases) {
        DesignerRun run;
        run.tvx.design.frequency = 7.1f;
        run.tvx.design.foldedDipole = 1;
        run.tvx.design.boomCompensation = 0.5f;
        run.tvx.state.fileName = "OLD";
        run.folder.write("BAD.ANT", text);
        run.press(keys::Enter);
        openList(run);
        EXPECT_TRUE(run.shows(24, 32, "Not a design file")) << text;
        EXPECT_TRUE(coloursAre(run.screen, 24, 32, 17, run.tvx.colours.promptColor,
                               run.tvx.colours.backgroundColor))
            << text;
        // Exactly one beep per rejected file.
        EXPECT_EQ(run.screen.beepCount(), 1u) << text;
        EXPECT_FLOAT_EQ(run.tvx.design.frequency, 7.1f) << text;
        EXPECT_EQ(run.tvx.design.foldedDipole, 1) << text;
        EXPECT_FLOAT_EQ(run.tvx.design.boomCompensation, 0.5f) << text;
        EXPECT_EQ(run.tvx.state.fileName, "OLD") << text;
        EXPECT_FALSE(run.tvx.state.designReady) << text;
    }
}

// Every message of the list stands in the same 17 cells, so each covers the one before
// and none reaches the box corner at column 50; typing a name clears it.
TEST(LoadDialog, MessagesShareOnePlaceAndWidth) {
    DesignerRun run;
    run.folder.write("BAD.ANT", "garbage\r\n");
    // Two failed Enters in a row: the later message (File not found) covers the earlier one, and
    // the box corner at column 49 survives both.
    run.type("bad").press(keys::Enter).type("nope").press(keys::Enter);
    openList(run);
    EXPECT_TRUE(run.shows(24, 32, " File not found! "));
    EXPECT_EQ(run.screen.beepCount(), 2u);
    EXPECT_TRUE(run.shows(24, 49, "─┘"));

    DesignerRun other;
    other.folder.write("BAD.ANT", "garbage\r\n");
    // The same two failures in the other order leave Not a design file showing.
    other.type("nope").press(keys::Enter).type("bad").press(keys::Enter);
    openList(other);
    EXPECT_TRUE(other.shows(24, 32, "Not a design file"));
    EXPECT_TRUE(other.shows(24, 49, "─┘"));

    DesignerRun typed;
    typed.folder.write("BAD.ANT", "garbage\r\n");
    // After the failed Enter, typing one letter blanks all 17 message cells.
    typed.press(keys::Enter).type("b");
    openList(typed);
    EXPECT_TRUE(typed.shows(24, 32, std::string(17, ' ')));
}

TEST(LoadDialog, ATypedNameWithoutAFileSaysFileNotFoundAndTypingClearsIt) {
    DesignerRun run;
    writeDesigns(run, 2);
    // A failed name also blanks the typed name field. In the second run, typing d starts a new
    // name and removes the message.
    run.type("nope").press(keys::Enter);
    openList(run);
    EXPECT_TRUE(run.shows(24, 32, " File not found! "));
    EXPECT_TRUE(run.shows(24, 23, "     "));

    DesignerRun again;
    writeDesigns(again, 2);
    again.type("nope").press(keys::Enter).type("d");
    openList(again);
    EXPECT_TRUE(again.shows(24, 23, "D     "));
    EXPECT_FALSE(again.shows(24, 32, " File not found! "));
}

// ---- Deleting -----------------------------------------------------------------------

TEST(DeleteDialog, ConfirmedDeletesEscKeeps) {
    DesignerRun run;
    writeDesigns(run, 2);
    // The first Enter picks D101 and the second confirms, since any key but Esc goes ahead. After
    // the deletion the list returns to the menu with deleteFlag cleared.
    run.press(keys::Enter).press(keys::Enter);
    run.tvx.commands.deleteFlag = true;
    EXPECT_EQ(fileListCommand(run.tvx), FileListOutcome::backToMenu);
    EXPECT_FALSE(std::filesystem::exists(run.folder.path() / "D101.ANT"));
    EXPECT_FALSE(run.tvx.commands.deleteFlag);

    DesignerRun kept;
    writeDesigns(kept, 2);
    // Only one Enter is queued, so the run stops on the confirmation box and its text can be
    // checked.
    kept.press(keys::Enter);
    openList(kept, true);
    EXPECT_TRUE(kept.shows(17, 56, "Erasing this file:"));
    EXPECT_TRUE(kept.shows(19, 60, "D101.ANT"));
    EXPECT_TRUE(kept.shows(21, 55, "<Esc> to abort or any "));

    DesignerRun escaped;
    writeDesigns(escaped, 2);
    // Esc at the confirmation returns to the menu without removing the file.
    escaped.press(keys::Enter).press(keys::Esc);
    escaped.tvx.commands.deleteFlag = true;
    EXPECT_EQ(fileListCommand(escaped.tvx), FileListOutcome::backToMenu);
    EXPECT_TRUE(std::filesystem::exists(escaped.folder.path() / "D101.ANT"));
}

// ---- Saving -------------------------------------------------------------------------

// A ready 3-element design (metric) without running the form.
void makeDesign(DesignerRun& run) {
    // Loads a design and then removes its source file, clears its name and marks it unsaved. Each
    // save test therefore starts with a ready design that has no name and no file.
    run.folder.write("SRC.ANT", kThreeElementFile);
    run.press(keys::Enter);
    ASSERT_EQ(fileListCommand(run.tvx), FileListOutcome::loaded);
    std::filesystem::remove(run.folder.path() / "SRC.ANT");
    run.tvx.state.fileName.clear();
    run.tvx.state.unsavedChanges = true;
}

TEST(SaveDialog, NewNameAsksForConfirmationAndEscKeepsTheOldName) {
    DesignerRun run;
    makeDesign(run);
    // A new name opens the confirmation box and waits for a key; with none queued, the run stops
    // there.
    run.type("new1").press(keys::Enter);
    try {
        saveDialog(run.tvx);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_TRUE(run.shows(15, 59, " Saving Data "));
    EXPECT_TRUE(run.shows(17, 56, " Making new file: "));
    EXPECT_TRUE(run.shows(19, 60, "NEW1.ANT"));

    DesignerRun esc;
    makeDesign(esc);
    esc.tvx.state.fileName = "OLD";
    // Esc at that confirmation cancels the save: the earlier name stays and no file is made.
    esc.type("new1").press(keys::Enter).press(keys::Esc);
    EXPECT_EQ(saveDialog(esc.tvx), SaveOutcome::cancelled);
    EXPECT_EQ(esc.tvx.state.fileName, "OLD");
    EXPECT_FALSE(std::filesystem::exists(esc.folder.path() / "NEW1.ANT"));
}

TEST(SaveDialog, ExistingNameAsksToOverwriteAndTheNameFollowsTheSave) {
    DesignerRun run;
    makeDesign(run);
    run.folder.write("TWO.ANT", "old");
    run.tvx.state.fileName = "ONE";
    // y overwrites TWO.ANT. The current name then becomes TWO, the unsaved mark is cleared and the
    // title shows the new file.
    run.type("two").press(keys::Enter).type("y");
    EXPECT_EQ(saveDialog(run.tvx), SaveOutcome::saved);
    EXPECT_EQ(run.folder.read("TWO.ANT"), kThreeElementFile);
    EXPECT_EQ(run.tvx.state.fileName, "TWO");
    EXPECT_FALSE(run.tvx.state.unsavedChanges);
    EXPECT_TRUE(run.shows(3, 61, " TWO.ANT "));

    DesignerRun no;
    makeDesign(no);
    no.folder.write("TWO.ANT", "old");
    // Without a reply queued, the run stops on the overwrite question, so its box can be checked.
    no.type("two").press(keys::Enter);
    try {
        saveDialog(no.tvx);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_TRUE(no.shows(19, 55, "TWO.ANT       Exists"));
    EXPECT_TRUE(no.shows(21, 55, "Overwrite it?..<Y/N>"));
    EXPECT_TRUE(no.shows(17, 63, "Oops!"));

    DesignerRun refused;
    makeDesign(refused);
    refused.folder.write("TWO.ANT", "old");
    // n cancels and leaves the existing file's contents as they were.
    refused.type("two").press(keys::Enter).type("n");
    EXPECT_EQ(saveDialog(refused.tvx), SaveOutcome::cancelled);
    EXPECT_EQ(refused.folder.read("TWO.ANT"), "old");
}

TEST(SaveDialog, EmptyEntryResavesUnderTheCurrentNameWithoutQuestions) {
    DesignerRun run;
    makeDesign(run);
    run.folder.write("CUR.ANT", "old");
    run.tvx.state.fileName = "CUR";
    // An empty entry saves straight under CUR. The empty keyboard afterwards shows the dialog used
    // its one Enter and asked nothing more.
    run.press(keys::Enter);
    EXPECT_EQ(saveDialog(run.tvx), SaveOutcome::saved);
    EXPECT_EQ(run.folder.read("CUR.ANT"), kThreeElementFile);
    EXPECT_TRUE(run.keyboard.empty());
}

TEST(SaveDialog, SameNameInAnotherCaseIsReplacedByTheUpperCaseFile) {
    DesignerRun run;
    makeDesign(run);
    run.folder.write("yagi.ant", "old");
    // The existing lower-case file is removed and the design is written as YAGI.ANT.
    run.type("Yagi").press(keys::Enter).type("Y");
    EXPECT_EQ(saveDialog(run.tvx), SaveOutcome::saved);
    EXPECT_EQ(run.folder.read("YAGI.ANT"), kThreeElementFile);
    EXPECT_FALSE(std::filesystem::exists(run.folder.path() / "yagi.ant"));
}

TEST(SaveDialog, NameEntryKeepsEightCharactersOfZeroToSmallZ) {
    std::string name;
    // '/' and ' ' fall below '0' and '\x7b' falls above 'z', so they are refused. Of the rest,
    // only the first eight letters are kept: a through h, while i and j are dropped.
    for (const char* key : {"a", "/", " ", "b", "\x7b", "c", "d", "e", "f", "g", "h", "i", "j"})
        editFileName(name, key, NameKeys::asTyped);
    EXPECT_EQ(name, "abcdefgh");
    // Backspace counts as a name key and returns true. F1 returns false, so the caller knows to
    // handle F1 itself.
    EXPECT_TRUE(editFileName(name, keys::Backspace, NameKeys::asTyped));
    EXPECT_EQ(name, "abcdefg");
    EXPECT_FALSE(editFileName(name, keys::F1, NameKeys::asTyped));
}

// Runs the save dialog with files limited to 16 bytes, so that every write fails as
// on a full disk.
SaveOutcome saveWithTinyFileLimit(DesignerRun& run) {
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. The old limit is restored on both ways out, and ScriptExhausted is rethrown so the
    // caller can still see a dialog that stopped waiting.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    SaveOutcome outcome = SaveOutcome::saved;
    try {
        outcome = saveDialog(run.tvx);
    } catch (const ScriptExhausted&) {
        setrlimit(RLIMIT_FSIZE, &before);
        throw;
    }
    setrlimit(RLIMIT_FSIZE, &before);
    return outcome;
}

// A write that fails keeps the previous file, says "Cannot save file!" where the file
// messages stand (with a beep, waiting for a key) and leaves the design unsaved.
TEST(SaveDialog, FailedWriteKeepsThePreviousFile) {
    DesignerRun run;
    makeDesign(run);
    run.folder.write("KEEP.ANT", "previous");
    run.tvx.state.fileName = "KEEP";
    // Enter saves under KEEP, x dismisses the failure message, and Esc leaves the dialog. No extra
    // file may remain beside KEEP.ANT and TVXD.INF.
    run.press(keys::Enter).press("x").press(keys::Esc);
    EXPECT_EQ(saveWithTinyFileLimit(run), SaveOutcome::cancelled);
    EXPECT_EQ(run.folder.read("KEEP.ANT"), "previous");
    EXPECT_TRUE(run.tvx.state.unsavedChanges);
    EXPECT_GT(run.screen.beepCount(), 0u);
    for (const auto& entry : std::filesystem::directory_iterator(run.folder.path()))
        EXPECT_TRUE(entry.path().filename() == "KEEP.ANT" || entry.path().filename() == "TVXD.INF")
            << entry.path();

    DesignerRun waiting;  // the message while the dialog waits for its key
    makeDesign(waiting);
    waiting.tvx.state.fileName = "KEEP";
    // Only Enter is queued, so the dialog runs out of keys while its failure message waits, and
    // the message can be checked in place.
    waiting.press(keys::Enter);
    EXPECT_THROW(saveWithTinyFileLimit(waiting), ScriptExhausted);
    EXPECT_TRUE(waiting.shows(24, 32, "Cannot save file!"));
    EXPECT_TRUE(coloursAre(waiting.screen, 24, 32, 17, waiting.tvx.colours.promptColor,
                           waiting.tvx.colours.backgroundColor));
    EXPECT_TRUE(waiting.shows(24, 49, "─┘"));
    EXPECT_EQ(waiting.screen.beepCount(), 1u);
}

TEST(SaveDialog, NothingToSaveWithoutFrequencyOrDiameter) {
    DesignerRun run;
    // A fresh design has no frequency or diameter; the dialog cancels without trying to read a
    // key, which would have thrown ScriptExhausted on the empty keyboard.
    EXPECT_EQ(saveDialog(run.tvx), SaveOutcome::cancelled);
    EXPECT_TRUE(run.keyboard.empty());
}

}  // namespace
}  // namespace tvx
