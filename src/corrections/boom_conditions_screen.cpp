#include "corrections/boom_compensation_dialog.h"
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

bool boomCompensationExists(const Tvx& tvx) {
    const int state = nearestInt(tvx.design.compensationState);
    return state == 1 || state == 3;
}

struct Alternative {
    int row;
    int column;
    const char* text;
};

// One choice: its label (the hot letter in dataColor) and its two alternatives, the
// selected one highlighted.
void drawChoice(Tvx& tvx, int row, int column, const char* hot, const char* rest, bool one,
                const Alternative& zero, const Alternative& oneAlt) {
    const ColourRoles& c = tvx.colours;
    printIn(tvx, c.dataColor, row, column, hot);
    useColour(tvx, c.textColor);
    screenOf(tvx).print(rest);
    for (const auto& [alternative, selected] : {std::pair{zero, !one}, std::pair{oneAlt, one}}) {
        if (selected)
            useHighlight(tvx);
        else
            useColour(tvx, c.titleColor);
        screenOf(tvx).printAt(alternative.row, alternative.column, alternative.text);
    }
}

void drawChoices(Tvx& tvx) {
    drawChoice(tvx, 4, 35, "S", "elect Comp ", tvx.corrections.appendBoomComp != 0,
               {6, 42, " Add Comp to El. lengths "}, {6, 16, " Append Existing Bm Comp "});
    drawChoice(tvx, 10, 31, "E", "lement placement:", tvx.design.throughBoom != 0,
               {12, 42, " On the boom "}, {12, 25, " Through boom "});
    drawChoice(tvx, 14, 35, "B", "oom type:", tvx.corrections.boomSquare != 0, {16, 45, " Round "},
               {16, 28, " Square "});
}

void drawConditionsScreen(Tvx& tvx) {
    const ColourRoles& c = tvx.colours;
    drawMainFrame(tvx);
    printIn(tvx, c.titleColor, 22, 27, "BOOM / HARDWARE COMPENSATION");
    printIn(tvx, c.promptColor, 25, 5, " S E B: Select ");
    printIn(tvx, c.promptColor, 25, 36, " Esc: abort ");
    printIn(tvx, c.promptColor, 25, 66, " Enter: OK ");
    printIn(tvx, c.promptColor, 8, 25, "SELECT Element/Boom Conditions:");
    screenOf(tvx).showCursor(false);
}

void invert(float& flag) {
    flag = flag != 0 ? 0.0f : 1.0f;
}

}  // namespace

void boomConditionsScreen(Tvx& tvx) {
    CorrectionsState& k = tvx.corrections;
    k.appendBoomComp = boomCompensationExists(tvx) ? 1.0f : 0.0f;
    const BoomEntryChoices entry{k.appendBoomComp, tvx.design.throughBoom, k.boomSquare};
    drawConditionsScreen(tvx);
    for (;;) {
        drawChoices(tvx);
        const std::string key = menuKey(tvx.console.keyboard->pollKey());
        if (key == "E") invert(tvx.design.throughBoom);
        if (key == "B") invert(k.boomSquare);
        // Only a first compensation may choose: an existing one is always replaced.
        if ((key == "S" || key == "A") && !boomCompensationExists(tvx)) invert(k.appendBoomComp);
        if (key == keys::Enter) {
            boomCompensationDialog(tvx, entry);
            return;
        }
        if (key == keys::Esc) return;
    }
}

}  // namespace tvx
