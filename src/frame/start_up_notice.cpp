/*
 * Shows the start-up notice in a framed panel and waits for a key. Before waiting, it tidies
 * rescue files cut off while being written and says so. It also tells the user when a rescued
 * design waits to be loaded. Colours come from the painter's colour roles.
 */
#include "frame/start_up_notice.h"

#include <string>

#include "files/rescue_file.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace tvx {

namespace {

// The horizontal line fills the columns strictly between left and right, and the corners take
// those two columns. Left 11 and right 70 give 58 line characters. The side bars fill the rows
// strictly between top and bottom.
void drawPanel(TextScreen& s, const ColourRoles& c, int top, int bottom, int left, int right) {
    s.setColour(c.borderColor, c.backgroundColor);
    std::string line;
    for (int i = left + 1; i < right; ++i)
        line += "─";
    s.printAt(top, left, "┌" + line + "┐");
    for (int row = top + 1; row < bottom; ++row) {
        s.printAt(row, left, "│");
        s.printAt(row, right, "│");
    }
    s.printAt(bottom, left, "└" + line + "┘");
}

}  // namespace

void showStartUpNotice(Painter paint, Keyboard& keyboard, const Environment& environment) {
    TextScreen& s = paint.screen;
    const ColourRoles& c = paint.colours;
    drawPanel(s, c, 2, 7, 11, 70);
    s.setColour(c.titleColor, c.backgroundColor);
    s.printAt(3, 14, "TVX  -  Yagi-Uda beam antenna design and analysis");
    s.setColour(c.textColor, c.backgroundColor);
    s.printAt(4, 14, "Free to use, copy and share; keep this notice with it.");
    s.printAt(5, 14, "Models the beam in free space, one current per element;");
    s.printAt(6, 14, "check a design on the air before you build it big.");
    s.setColour(c.dataColor, c.backgroundColor);
    s.printAt(9, 12, "     For program help, read the included TVX.DOC file.");
    s.setColour(c.textColor, c.backgroundColor);
    s.printAt(11, 12, "Design a beam from scratch, or type in one you already have:");
    s.printAt(12, 14, "- forward gain, front-to-back ratio and feed impedance");
    s.printAt(13, 14, "- optimisers for gain, pattern, bandwidth and resonance");
    s.printAt(14, 14, "- tapered elements, boom corrections, frequency scaling");
    s.printAt(15, 14, "- radiation patterns and bandwidth sweeps");
    s.printAt(17, 12, "Companions: TVXCOLOR picks the screen colours, TVXUTILS works");
    s.printAt(18, 12, "out baluns, gamma matches and feed-line lengths.");
    s.printAt(20, 12, "Reports and ideas are welcome through the project's home page.");
    // settleUnfinishedRescues runs every time the notice is shown. The line appears only when it
    // reports at least one rescue tidied.
    if (settleUnfinishedRescues(environment.folder) > 0) {
        s.setColour(c.dataColor, c.backgroundColor);
        s.printAt(21, 12, "A rescue cut off while being written was found and tidied.");
    }
    // Checked after the tidying, so a rescue just settled can already count here.
    if (rescuedDesignWaits(environment.folder)) {
        s.setColour(c.dataColor, c.backgroundColor);
        s.printAt(22, 12, "RESCUE.ANT holds a design rescued when TVX was cut off:");
        s.printAt(23, 12, "load it from the file list: F1 (File Menu), then G.");
    }
    s.setColour(c.promptColor, c.backgroundColor);
    s.printAt(25, 18, "          Press any key to continue       ");
    // The cursor stays hidden while waiting, and the pressed key is not used.
    s.showCursor(false);
    keyboard.waitKey();
}

}  // namespace tvx
