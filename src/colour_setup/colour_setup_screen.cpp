/*
 * Draws the tvxcolor screen in text cells: an 80 by 25 frame with the key hints on its bottom
 * border, a box whose rows show each colour label in the colour it sets, a marker beside the
 * selected row and a help line on row 20. runColorSetup draws the frame once from the file's
 * colours, while the box is redrawn on every key turn, so only the box follows the stepped values.
 * Marker and help always use the background the run started with, and each blank function
 * overwrites the cells its draw function uses.
 */
#include "colour_setup/colour_setup_screen.h"

#include <string>
#include <string_view>

#include "colour_setup/colour_stepping.h"
#include "model/number_text.h"

namespace tvx {

namespace {

// The box's left edge: two edges around 28 inner cells make it 30 wide, so it ends at column 54.
constexpr int kBoxColumn = 25;
// Two cells past the box's right edge, so the two-cell marker never touches its border.
constexpr int kMarkerColumn = 57;
constexpr int kHelpRow = 20;

struct RowText {
    std::string_view label;
    std::string_view help;
};

// Every label is 20 cells, so with four spaces on each side it fills the box's 28 inner cells; any
// row other than 8..13 gets the border entry.
RowText rowText(int row) {
    switch (row) {
        case 8:
            return {"DATA COLOR        ██",
                    "Set the color of the keyboard and program output data"};
        case 9:
            return {"TEXT COLOR        ██", "Set the color of the text inside of the view boxes"};
        case 10:
            return {"TITLES COLOR      ██", "Set the color of all titles"};
        case 11:
            return {"PROMPT COLOR      ██", "Set the color of all Prompts"};
        case 12:
            // No colour block: the label itself is drawn in the highlight foreground on the
            // highlight background.
            return {"HIGHLIGHT COLOR     ",
                    "Set the foreground / background color of the menu highlights"};
        case 13:
            return {"BACKGROUND COLOR    ", "Set the color of the screen background"};
        default:
            return {"BORDER COLOR      ██", "Set the color of all borders"};
    }
}

int colourOf(const ColourValues& values, ColourLine line) {
    return colourNumber(values[line]);
}

std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Rows 2..24 are filled with spaces, which paints the whole inside of the frame in the background
// colour.
void drawFrameLines(TextScreen& screen, int border, int background) {
    screen.setColour(border, background);
    screen.printAt(1, 1, "┌" + repeat("─", 78) + "┐");
    for (int row = 2; row <= 24; ++row)
        screen.printAt(row, 1, "│" + std::string(78, ' ') + "│");
    screen.printAt(25, 1, "└" + repeat("─", 78) + "┘");
}

// Writes over row 25 of the frame; each print continues where the last ended, so the 17-cell F1
// text at column 5 ends at 21 and the dashes fill 22..24.
void drawBottomKeys(TextScreen& screen, int prompt, int border, int background) {
    screen.setColour(prompt, background);
    screen.printAt(25, 5, " F1: Save & Exit ");
    screen.setColour(border, background);
    screen.print("───");
    screen.setColour(prompt, background);
    screen.print(" Esc: Exit only ");
    screen.setColour(border, background);
    screen.print("───");
    screen.printAt(25, 56, "───");
    screen.setColour(prompt, background);
    screen.print(" Step Colors: ← → ");
    // Printed last, while the prompt colour from the step text is still set.
    screen.printAt(25, 43, " SELECT: ↑ ↓ ");
}

// The colour of a row's label: each shows the colour it sets.
void setLabelColour(TextScreen& screen, int row, const ColourValues& values) {
    int background = colourOf(values, backgroundLine);
    switch (row) {
        case 12:
            screen.setColour(colourOf(values, highlightForeLine),
                             colourOf(values, highlightBackLine));
            break;
        // The background row has no block; its label, in the text colour, shows the chosen
        // background behind it.
        case 13:
            screen.setColour(colourOf(values, textLine), background);
            break;
        default:
            // Every other row takes the colour of the line colourLineOfRow gives, on the
            // background value.
            screen.setColour(colourOf(values, colourLineOfRow(row)), background);
            break;
    }
}

}  // namespace

void drawColourFrame(TextScreen& screen, const ColourValues& values) {
    int background = colourOf(values, backgroundLine);
    int border = colourOf(values, borderLine);
    drawFrameLines(screen, border, background);
    const std::string_view title = " TVXCOLOR  v 4.0 ";
    screen.setColour(colourOf(values, titleLine), background);
    // The 17-cell title gives (80 - 17) / 2 + 1 = 32.5 before nearestInt turns it into a column.
    screen.printAt(1, nearestInt((80.0 - double(title.size())) / 2 + 1), title);
    drawBottomKeys(screen, colourOf(values, promptLine), border, background);
}

void drawColourBox(TextScreen& screen, const ColourValues& values) {
    int background = colourOf(values, backgroundLine);
    int border = colourOf(values, borderLine);
    screen.setColour(border, background);
    // The title sits inside the top edge: 4 + 20 + 4 = 28 cells between the corners, as on rows 7
    // and 15.
    screen.printAt(6, kBoxColumn, "┌────");
    screen.setColour(colourOf(values, titleLine), background);
    screen.print(" CUSTOM COLOR SETUP ");
    screen.setColour(border, background);
    screen.print("────┐");
    screen.printAt(7, kBoxColumn, "│" + std::string(28, ' ') + "│");
    for (int row = kFirstColourRow; row <= kLastColourRow; ++row) {
        screen.setColour(border, background);
        screen.printAt(row, kBoxColumn, "│    ");
        setLabelColour(screen, row, values);
        screen.print(rowText(row).label);
        screen.setColour(border, background);
        screen.print("    │");
    }
    screen.printAt(15, kBoxColumn, "└" + repeat("─", 28) + "┘");
}

void drawColourMarker(TextScreen& screen, int row, int startBackground) {
    screen.setColour(15, startBackground);
    screen.locate(row, kMarkerColumn);
    // Code 17 and a dash take two cells, the two that blankColourMarker overwrites with spaces.
    screen.putCode(17);
    screen.print("-");
}

void blankColourMarker(TextScreen& screen, int row, int startBackground) {
    screen.setColour(15, startBackground);
    screen.printAt(row, kMarkerColumn, "  ");
}

void showColorHelp(TextScreen& screen, int row, const ColourValues& values, int startBackground) {
    std::string_view help = rowText(row).help;
    screen.setColour(colourOf(values, textLine), startBackground);
    // Centred without the title's +1: the 28-character border help starts at (80 - 28) / 2 = 26.
    screen.printAt(kHelpRow, nearestInt((80.0 - double(help.size())) / 2), help);
}

void blankColourHelp(TextScreen& screen, int startBackground) {
    screen.setColour(15, startBackground);
    // Columns 5..74 cover every help text; the longest, at 60 characters, runs from 10 to 69.
    screen.printAt(kHelpRow, 5, std::string(70, ' '));
}

}  // namespace tvx
