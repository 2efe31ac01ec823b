/*
 * Drives runColorSetup with scripted keys against a TVX.COL in the fixture's per-test folder. The
 * tests then check either the outcome and the file left behind, or, when the script runs out
 * mid-loop, the screen as it stood. F1 must save eight CR LF lines that the reader reads back,
 * while Esc and Ctrl+C leave the file as it was. Bad files and a folder that vanishes before
 * saving must give a message, and the program must keep going.
 */
#include "colour_setup/colour_setup_program.h"

#include <gtest/gtest.h>

#include <cmath>

#include "colour_setup/colour_file.h"
#include "colour_setup_fixture.h"

namespace tvx {
namespace {

using keys::Down;
using keys::Esc;
using keys::F1;
using keys::Left;
using keys::Right;
using keys::Up;

// The marker is drawn in columns 57 and 58 beside the selected row, and moving away writes two
// blanks there.
const std::string kMarker = "◄-";

// Line `line` (from 0) of a CR LF text, without its line end.
std::string lineOf(const std::string& fileText, int line) {
    std::size_t start = 0;
    for (int i = 0; i < line; ++i)
        start = fileText.find("\r\n", start) + 2;
    return fileText.substr(start, fileText.find("\r\n", start) - start);
}

TEST_F(ColourSetupTest, F1WritesTheSteppedColoursAsEightCrLfLines) {
    // The input uses bare LF line ends, and it sets the highlight foreground to 15 so that
    // stepping it right carries into the highlight background.
    writeFile("14\n11\n13\n10\n1\n9\n15\n7\n");
    // Data 14 -> 15; then the highlight row: 15 on 7 -> 0 on 0; background 1 -> 0.
    auto outcome = run({Right, Down, Down, Down, Down, Right, Down, Left, F1});
    EXPECT_EQ(outcome.end, ColourSetupEnd::saved);
    // Each value is written between a leading and a trailing space, in the order data, prompt,
    // titles, text, background, border, highlight foreground, highlight background.
    EXPECT_EQ(fileText(), " 15 \r\n 11 \r\n 13 \r\n 10 \r\n 0 \r\n 9 \r\n 0 \r\n 0 \r\n");
}

TEST_F(ColourSetupTest, WhatItWritesTheReaderReadsBack) {
    writeFile(kSampleColourFile);
    // Left takes data 14 to 13 and two Rights take text 10 to 12. Left takes titles 13 to 12.
    // Three Ups from the titles row pass the data row and wrap to the border row, where Right
    // makes 9 into 10.
    run({Left, Down, Right, Right, Down, Left, Up, Up, Up, Right, F1});
    ColourValues read{};
    ASSERT_EQ(readColourFile(file(), read), 8);
    EXPECT_EQ(read, (ColourValues{13, 11, 12, 12, 1, 10, 0, 7}));
    EXPECT_EQ(lineOf(fileText(), 0), " 13 ");
    EXPECT_EQ(lineOf(fileText(), 5), " 10 ");
}

TEST_F(ColourSetupTest, EscAndCtrlCLeaveTheFileUnchangedAfterChanges) {
    for (const std::string& exitKey : {keys::Esc, keys::CtrlC}) {
        writeFile(kSampleColourFile);
        // Two Rights wrap data 14 past 15 to 0, and Left moves the text colour, so any write would
        // show.
        auto outcome = run({Right, Right, Down, Left, exitKey});
        EXPECT_EQ(outcome.end, ColourSetupEnd::leftUnsaved);
        EXPECT_EQ(fileText(), kSampleColourFile);
    }
}

TEST_F(ColourSetupTest, EndingLeavesAClearGreyOnBlackScreen) {
    for (const std::string& exitKey : {keys::Esc, keys::F1}) {
        writeFile(kSampleColourFile);
        run({Right, exitKey});
        // The bottom-right cell and row 6, which held the frame corner and the box title, must
        // both be blank grey on black.
        EXPECT_EQ(screen_.cell(25, 80), (Cell{' ', 7, 0, false}));
        EXPECT_EQ(screen_.rowText(6), std::string(80, ' '));
        EXPECT_EQ(screen_.foreground(), 7);
        EXPECT_EQ(screen_.background(), 0);
    }
}

TEST_F(ColourSetupTest, MarkerStartsAtTheDataRow) {
    writeFile(kSampleColourFile);
    // The empty key gives the loop one pass to draw, and the next read runs out of script and
    // throws.
    runUntilScriptEnds({""});
    EXPECT_EQ(screen_.text(8, 57, 2), kMarker);
    // The marker is drawn in 15 on the file's background colour 1.
    EXPECT_EQ(screen_.cell(8, 57).foreground, 15);
    EXPECT_EQ(screen_.cell(8, 57).background, 1);
    EXPECT_FALSE(screen_.cursorVisible());
}

TEST_F(ColourSetupTest, UpOnTheFirstRowSelectsTheLastAndBlanksTheOldMarker) {
    writeFile(kSampleColourFile);
    // The empty key before Up lets the data row's marker be drawn first, so the test sees Up blank
    // it.
    runUntilScriptEnds({"", Up, ""});
    EXPECT_EQ(screen_.text(8, 57, 2), "  ");
    EXPECT_EQ(screen_.text(14, 57, 2), kMarker);
    // 24 blanks, the 28-character help and 26 blanks fill the 78 columns between the side borders.
    EXPECT_EQ(screen_.text(20, 1, 80), "│" + std::string(24, ' ') + "Set the color of all borders" +
                                           std::string(26, ' ') + "│");
}

TEST_F(ColourSetupTest, DownOnTheLastRowSelectsTheFirst) {
    writeFile(kSampleColourFile);
    runUntilScriptEnds({Up, "", Down, ""});
    EXPECT_EQ(screen_.text(14, 57, 2), "  ");
    EXPECT_EQ(screen_.text(8, 57, 2), kMarker);
}

TEST_F(ColourSetupTest, MovingTheMarkerBlanksTheLongerHelpText) {
    writeFile(kSampleColourFile);
    // The data help is longer than the text-colour help that replaces it.
    runUntilScriptEnds({"", Down, ""});
    // The 53-character data help began at column 14, and the 50-character text help starts at
    // column 15, so cells at both ends that only the old text used must be blanked.
    EXPECT_EQ(screen_.text(20, 2, 78), std::string(13, ' ') +
                                           "Set the color of the text inside of the view boxes" +
                                           std::string(15, ' '));
    EXPECT_EQ(screen_.text(9, 57, 2), kMarker);
    EXPECT_EQ(screen_.text(8, 57, 2), "  ");
}

struct HelpCase {
    int downs;
    const char* help;
};

TEST_F(ColourSetupTest, HelpTextOfEachRowIsCentredInTheTextColour) {
    const HelpCase cases[] = {
        {0, "Set the color of the keyboard and program output data"},
        {1, "Set the color of the text inside of the view boxes"},
        {2, "Set the color of all titles"},
        {3, "Set the color of all Prompts"},
        {4, "Set the foreground / background color of the menu highlights"},
        {5, "Set the color of the screen background"},
        {6, "Set the color of all borders"},
    };
    for (const HelpCase& c : cases) {
        writeFile(kSampleColourFile);
        std::vector<std::string> script(c.downs, Down);
        script.push_back("");
        runUntilScriptEnds(script);
        const std::string help = c.help;
        // Centring rounds halves to even under the default rounding mode. The 53-character data
        // help gives 13.5 and starts at column 14, and the 28-character border help gives exactly
        // 26.
        const int column = static_cast<int>(std::nearbyint((80.0 - double(help.size())) / 2));
        EXPECT_EQ(screen_.text(20, column, int(help.size())), help) << c.help;
        EXPECT_EQ(screen_.cell(20, column).foreground, 10) << c.help;
        EXPECT_EQ(screen_.cell(20, column).background, 1) << c.help;
    }
}

TEST_F(ColourSetupTest, ChangedBackgroundShowsInTheBoxButNotInTheFrame) {
    writeFile(kSampleColourFile);
    // Background row: 1 -> 4, then one pass to redraw the box with it.
    runUntilScriptEnds({Up, Up, Right, Right, Right, ""});
    // These cells lie inside the box, which spans columns 25 to 54, so they take the new
    // background 4.
    EXPECT_EQ(screen_.cell(7, 30).background, 4);
    EXPECT_EQ(screen_.cell(8, 25).background, 4);
    EXPECT_EQ(screen_.cell(7, 10).background, 1);
    EXPECT_EQ(screen_.cell(1, 1).background, 1);
    EXPECT_EQ(screen_.cell(13, 57).background, 1);  // the marker keeps the starting one
    EXPECT_EQ(screen_.cell(20, 20).background, 1);  // and so does the help line
}

TEST_F(ColourSetupTest, OutOfRangeValuesShowAndStepWithoutHarm) {
    // In file order these are data 99, prompt -3, titles 1e30, text 2.5, background -7, border
    // 1e-30, and highlight 40 on -99.
    writeFile("99 -3 1e30 2.5 -7 1e-30 40 -99");
    runUntilScriptEnds({Right, Down, Down, Down, Down, Left, Down, Right, Up, Up, ""});
    EXPECT_EQ(screen_.text(6, 30, 20), " CUSTOM COLOR SETUP ");
    writeFile("99 -3 1e30 2.5 -7 1e-30 40 -99");
    // Right takes data 99 to 0, and Left on the highlight row takes 40 on -99 to 15 on 7. Right on
    // the background row takes -7 to 0, and the other values are written back as read.
    run({Right, Down, Down, Down, Down, Left, Down, Right, F1});
    // A negative value puts its sign where the leading space would go, and very large or small
    // values are written in exponent form.
    EXPECT_EQ(fileText(), " 0 \r\n-3 \r\n 1E+30 \r\n 2.5 \r\n 0 \r\n 1E-30 \r\n 15 \r\n 7 \r\n");
}

struct BadFileCase {
    const char* name;
    const char* text;  // nullptr: no file at all
};

TEST_F(ColourSetupTest, MissingShortOrGarbledFileStopsWithAMessageAndWritesNothing) {
    const BadFileCase cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"short", " 14 \r\n 11 \r\n 13 \r\n 10 \r\n 1 \r\n 9 \r\n 0 \r\n"},
        {"garbage", "fourteen eleven 13 10 1 9 0 7"},
        {"garbage later", "14 11 13 10 1 9 0 seven"},
    };
    for (const BadFileCase& c : cases) {
        std::filesystem::remove(file());
        if (c.text) writeFile(c.text);
        screen_.setColour(7, 0);
        // If the program read any key, this F1 would be gone, so one key left over shows it
        // stopped before its loop.
        ScriptedKeyboard keyboard({F1});  // a key the program must not read
        auto outcome = runColorSetup(screen_, keyboard, file());
        EXPECT_EQ(outcome.end, ColourSetupEnd::noColourFile) << c.name;
        // The message must name the colour file. It is printed at row 2, column 1, below a blank
        // first row, and no frame is drawn.
        EXPECT_NE(outcome.message.find("TVX.COL"), std::string::npos) << c.name;
        EXPECT_EQ(keyboard.remaining(), 1u) << c.name;
        EXPECT_EQ(screen_.rowText(1), std::string(80, ' ')) << c.name;
        EXPECT_EQ(screen_.text(2, 1, int(outcome.message.size())), outcome.message) << c.name;
        EXPECT_EQ(screen_.rowText(25), std::string(80, ' ')) << c.name;  // no frame
        EXPECT_EQ(std::filesystem::exists(file()), c.text != nullptr) << c.name;
        if (c.text) {
            EXPECT_EQ(fileText(), c.text) << c.name;
        }
    }
}

// Hands out a script and removes a folder just before it hands out F1, so that saving
// finds its folder gone.
class FolderRemovingKeyboard : public ScriptedKeyboard {
  public:
    FolderRemovingKeyboard(std::vector<std::string> script, std::filesystem::path folder)
        : ScriptedKeyboard(std::move(script)), folder_(std::move(folder)) {}
    std::string pollKey() override {
        std::string key = ScriptedKeyboard::pollKey();
        // The folder is removed before the key is returned, so earlier keys are handled with the
        // folder still present.
        if (key == keys::F1) std::filesystem::remove_all(folder_);
        return key;
    }

  private:
    std::filesystem::path folder_;
};

TEST_F(ColourSetupTest, AFileThatCannotBeWrittenIsReportedAndTheProgramGoesOn) {
    writeFile(kSampleColourFile);
    // Right gives a change to save, F1 meets the removed folder, the empty key gives one more pass
    // and Esc ends the run.
    FolderRemovingKeyboard keyboard({Right, F1, "", Esc}, folder_);
    auto outcome = runColorSetup(screen_, keyboard, file());
    EXPECT_EQ(outcome.end, ColourSetupEnd::leftUnsaved);
    EXPECT_EQ(screen_.beepCount(), 1u);
    EXPECT_TRUE(keyboard.empty());  // it went on reading keys after the failure
    // The removed folder took the original file with it, and the failed save created none.
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(ColourSetupTest, SaveFailureMessageShowsInsideTheFrame) {
    writeFile(kSampleColourFile);
    FolderRemovingKeyboard keyboard({F1, ""}, folder_);
    EXPECT_THROW(runColorSetup(screen_, keyboard, file()), ScriptExhausted);
    // The message lies on row 22 between the side borders at columns 1 and 80, leaving the frame
    // intact.
    EXPECT_NE(screen_.rowText(22).find(" Cannot write TVX.COL - the colours are not saved "),
              std::string::npos);
    EXPECT_EQ(screen_.text(22, 1, 1), "│");
    EXPECT_EQ(screen_.text(22, 80, 1), "│");
}

}  // namespace
}  // namespace tvx
