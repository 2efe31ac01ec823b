/*
 * Runs the boom conditions screen: the frame is drawn once, then the three choices are redrawn
 * after every key and one is toggled per key until Enter or Esc. The element placement is held in
 * the design as the number throughBoom, while the append and boom-shape flags sit in the
 * corrections state; all three are edited in place. The values as the screen opened are captured
 * before any key and handed to the dialog on Enter. Esc returns straight away and keeps whatever
 * was toggled.
 */
#include "corrections/boom_compensation_dialog.h"
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// compensationState is rounded first, so 2.6 counts as 3 and gives true, while 2 gives false.
bool boomCompensationExists(const Design& design) {
    const int state = nearestInt(design.compensationState);
    return state == 1 || state == 3;
}

struct Alternative {
    int row;
    int column;
    const char* text;
};

// One choice: its label (the hot letter in dataColor) and its two alternatives, the
// selected one highlighted.
void drawChoice(Painter paint, int row, int column, const char* hot, const char* rest, bool one,
                const Alternative& zero, const Alternative& oneAlt) {
    const ColourRoles& c = paint.colours;
    printIn(paint, c.dataColor, row, column, hot);
    useColour(paint, c.textColor);
    paint.screen.print(rest);
    // Each alternative is paired with whether it is the selected one: zero when `one` is false,
    // oneAlt when it is true. Exactly one of the two is highlighted and the other is drawn in
    // titleColor.
    for (const auto& [alternative, selected] : {std::pair{zero, !one}, std::pair{oneAlt, one}}) {
        if (selected)
            useHighlight(paint);
        else
            useColour(paint, c.titleColor);
        paint.screen.printAt(alternative.row, alternative.column, alternative.text);
    }
}

void drawChoices(Painter paint, const Design& design, const CorrectionsState& corrections) {
    // The first Alternative is the one shown selected when the flag is false. For example,
    // appendBoomComp false highlights " Add Comp to El. lengths " and throughBoom 0 highlights "
    // On the boom ".
    drawChoice(paint, 4, 35, "S", "elect Comp ", corrections.appendBoomComp,
               {6, 42, " Add Comp to El. lengths "}, {6, 16, " Append Existing Bm Comp "});
    drawChoice(paint, 10, 31, "E", "lement placement:", design.throughBoom != 0,
               {12, 42, " On the boom "}, {12, 25, " Through boom "});
    drawChoice(paint, 14, 35, "B", "oom type:", corrections.boomSquare, {16, 45, " Round "},
               {16, 28, " Square "});
}

void drawConditionsScreen(Painter paint) {
    const ColourRoles& c = paint.colours;
    drawMainFrame(paint);
    printIn(paint, c.titleColor, 22, 27, "BOOM / HARDWARE COMPENSATION");
    printIn(paint, c.promptColor, 25, 5, " S E B: Select ");
    printIn(paint, c.promptColor, 25, 36, " Esc: abort ");
    printIn(paint, c.promptColor, 25, 66, " Enter: OK ");
    printIn(paint, c.promptColor, 8, 25, "SELECT Element/Boom Conditions:");
    paint.screen.showCursor(false);
}

// The design's throughBoom is a number of the design file; the screen's own choices are
// flags.
void invert(float& flag) {
    // Any nonzero value counts as set, so 2.5 becomes 0 and 0 becomes 1.
    flag = flag != 0 ? 0.0f : 1.0f;
}

void invert(bool& flag) {
    flag = !flag;
}

}  // namespace

void boomConditionsScreen(Tvx& tvx) {
    CorrectionsState& k = tvx.corrections;
    // The flag is forced from the design on every entry, so with a compensation present the Append
    // side always starts selected.
    k.appendBoomComp = boomCompensationExists(tvx.design);
    // The snapshot is taken before any key, so it holds the opening values even after several
    // toggles.
    const BoomEntryChoices entry{k.appendBoomComp, tvx.design.throughBoom, k.boomSquare};
    drawConditionsScreen(tvx);
    for (;;) {
        drawChoices(tvx, tvx.design, tvx.corrections);
        // menuKey normalises the polled key, and S and A toggle the same choice.
        const std::string key = menuKey(tvx.console.keyboard->pollKey());
        if (key == "E") invert(tvx.design.throughBoom);
        if (key == "B") invert(k.boomSquare);
        // Only a first compensation may choose: an existing one is always replaced.
        if ((key == "S" || key == "A") && !boomCompensationExists(tvx.design))
            invert(k.appendBoomComp);
        if (key == keys::Enter) {
            // The dialog receives the opening snapshot, not the current choices, so that its Esc
            // endings can put them back.
            boomCompensationDialog(tvx, entry);
            return;
        }
        if (key == keys::Esc) return;
    }
}

}  // namespace tvx
