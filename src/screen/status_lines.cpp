// The status line, the key help line and the bottom line.
#include <cmath>

#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

// The adapter's name on the status line; empty for a code no adapter has.
std::string adapterName(float adapterCode) {
    // The float adapter code passes through nearestInt before the switch. Codes 10 and 9 share "
    // EGA ", and each name carries a blank on both sides.
    switch (nearestInt(adapterCode)) {
        case 12:
            return " VGA ";
        case 11:
            return " MCGA ";
        case 10:
        case 9:
            return " EGA ";
        case 3:
            return " Herc ";
        case 2:
            return " CGA ";
        default:
            return "";
    }
}

// The prompt is centred on the key help line. The enter text is 30 cells and the tab text 15
// cells, so with Tab shown the column is 25 - 45 / 2 = 3. Without it the column is 25 - 30 / 2 =
// 10. Tab: Previous appears only once the highlight has left row 4. The message box and status
// line are redrawn after the prompt.
void drawFirstPassHelp(Tvx& tvx) {
    const std::string tab = tvx.state.formRow > 4 ? " Tab: Previous " : "";
    const std::string enter = " Enter the antenna parameters ";
    const int column = 25 - (int(tab.size()) + 30) / 2;
    printIn(tvx, tvx.colours.promptColor, 24, column, enter);
    useColour(tvx, tvx.colours.borderColor);
    screenOf(tvx).print("─");
    useColour(tvx, tvx.colours.promptColor);
    screenOf(tvx).print(tab);
    drawMessageBox(tvx);
    drawStatusLine(tvx);
}

}  // namespace

// Every piece goes in titleColor at a fixed place on row 24 of the message box.
void drawStatusLine(Tvx& tvx) {
    TextScreen& screen = screenOf(tvx);
    useColour(tvx, tvx.colours.titleColor);
    screen.printAt(24, 72, tvx.labels.unitsName);
    if (tvx.design.foldedDipole != 0) screen.printAt(24, 68, "FD");
    // Compensation codes 0..3 are read as beam (1 or 3) and taper (2 or 3). Each mark is either
    // written or blanked, so a mark left from an earlier state is overwritten. For example, code 2
    // blanks "Bm" and writes "Tpr".
    const int compensation = nearestInt(tvx.design.compensationState);
    if (compensation == 1 || compensation == 3) screen.printAt(24, 59, "Bm");
    if (compensation == 0 || compensation == 2) screen.printAt(24, 59, "  ");
    if (compensation == 2 || compensation == 3) screen.printAt(24, 63, "Tpr");
    if (compensation == 0 || compensation == 1) screen.printAt(24, 63, "   ");
    const std::string name = adapterName(tvx.state.adapterCode);
    if (!name.empty()) tvx.form.adapterName = name;  // an unknown code repeats the last one
    // The precise model stands where the adapter's name does, while it is on.
    if (tvx.model.model == AnalysisModel::precise)
        screen.printAt(24, 51, "Precise");
    else
        screen.printAt(24, 52, tvx.form.adapterName);
}

// The pieces run on without gaps from column 5. They alternate promptColor keys with borderColor
// rules: 14 + 6 + 14 + 7 + 11 + 7 + 13 = 72 cells, ending at column 76.
void drawBottomKeys(Painter paint) {
    TextScreen& screen = paint.screen;
    const ColourRoles& c = paint.colours;
    screen.locate(25, 5);
    const std::pair<int, std::string> pieces[] = {
        {c.promptColor, " Ctrl+Q: Quit "}, {c.borderColor, repeated("─", 6)},
        {c.promptColor, " Esc: Restart "}, {c.borderColor, repeated("─", 7)},
        {c.promptColor, " F1: Files "},    {c.borderColor, repeated("─", 7)},
        {c.promptColor, " F2: Options "},
    };
    for (const auto& [colour, text] : pieces) {
        useColour(paint, colour);
        screen.print(text);
    }
}

// The colour is left at borderColor so that a caller can go on drawing the rule straight after the
// key.
void showQuitKey(Painter paint) {
    printIn(paint, paint.colours.promptColor, 25, 5, " Ctrl+Q: Quit ");
    useColour(paint, paint.colours.borderColor);
}

// The quit key covers columns 5 to 18, so the 58-cell rule starts right after it at column 19.
void drawMenuBottomLine(Painter paint) {
    showQuitKey(paint);
    printIn(paint, paint.colours.borderColor, 25, 19, repeated("─", 58));
}

// The text follows the two rule cells directly, from column 5. The colour set last is for whatever
// the caller prints next.
void showBottomMessage(Painter paint, bool designReady, std::string_view text) {
    printIn(paint, paint.colours.borderColor, 25, 3, "──");
    useColour(paint, paint.colours.promptColor);
    paint.screen.print(text);
    useColour(paint, designReady ? paint.colours.textColor : paint.colours.dataColor);
}

// The 75-cell rule overwrites any key labels on the bottom line. The message box is cleared as
// well.
void clearBottomLine(Painter paint) {
    printIn(paint, paint.colours.borderColor, 25, 2, repeated("─", 75));
    clearMessageBox(paint);
}

void clearBottomRight(Painter paint) {
    printIn(paint, paint.colours.borderColor, 25, 42, repeated("─", 37));
}

// The form's bottom border is redrawn first, with a ┘ corner at column 50. Then one of three
// phases adds its help: the design is ready (arrow help, bottom keys, and the F3, F4 and F6 labels
// on the box borders), the user is stepping back through items, or this is the first pass.
void drawKeyHelp(Tvx& tvx) {
    printIn(tvx, tvx.colours.borderColor, 24, 1, "├" + repeated("─", 48) + "┘");
    const int prompt = tvx.colours.promptColor;
    if (tvx.state.designReady) {
        printIn(tvx, prompt, 24, 11, arrowSymbols() + " keys: Step highlight ");
        drawBottomKeys(tvx);
        printIn(tvx, prompt, 15, 52, " F3: Plot ");
        printIn(tvx, prompt, 14, 52, " F4: Optimize ");
        printIn(tvx, prompt, 14, 71, " F6: BW ");
    } else if (tvx.form.stepBackRow != 0) {
        printIn(tvx, prompt, 24, 8, " Enter: Save value / step next item ");
    } else {
        drawFirstPassHelp(tvx);
    }
    // The F5 label is drawn in every phase, and showModeIndicator then prints it once more with
    // the mode code.
    printIn(tvx, prompt, 15, 67, " F5: Mode ");
    showModeIndicator(tvx, tvx.state, tvx.commands);
}

void showModeIndicator(Painter paint, const ProgramState& state, const CommandState& commands) {
    printIn(paint, paint.colours.promptColor, 15, 67, " F5: Mode ");
    const EntryMode mode = state.modeCode;
    useColour(paint, paint.colours.dataColor);
    // Before the first choice the entry is manual.
    const EntryMode shown = mode == EntryMode::none ? EntryMode::manual : mode;
    // The code is padded and cut to three cells so that a shorter code wipes out the rest of a
    // longer one. For example, "M" becomes " M ". The four-cell " AD " mark that may follow
    // overwrites it.
    const std::string code(entryModeText(shown));
    paint.screen.printAt(15, 76, (" " + code + "  ").substr(0, 3));
    // An armed automatic design shows its own mark while no dimensions are given; the
    // choice of its factors belongs to the automatic design.
    if (mode == EntryMode::automatic && commands.autoOption == "D" && !state.dimensionsGiven)
        paint.screen.printAt(15, 76, " AD ");
}

}  // namespace tvx
