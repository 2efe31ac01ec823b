/*
 * Runs the fed element dialog: typeMenu reads S, F, E or Esc, and F leads into separationEntry,
 * whose result can send control back to the type menu. fedElementDialog repeats the type menu
 * while the outcome is backToMenu and then restores the form row. foldedDipole and foldSeparation
 * are edited in the design in place, and only the outcome changed reports true to the caller.
 */
#include "corrections/fed_element_dialog.h"

#include "corrections/fold_separation.h"
#include "model/number_text.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// backToMenu makes fedElementDialog show the type menu again; the other two values end the dialog.
enum class Outcome { changed, unchanged, backToMenu };

void drawTypeMenu(Painter paint, const Design& design) {
    clearBottomLine(paint);
    printIn(paint, paint.colours.promptColor, 25, 38, " Esc: Exit ");
    paint.screen.showCursor(false);
    printIn(paint, paint.colours.borderColor, 15, 52, repeated("─", 15));
    printIn(paint, paint.colours.titleColor, 15, 55, " Select Fed Element ");
    // Any nonzero foldedDipole counts as folded, and the check mark goes after whichever type is
    // current.
    const bool folded = design.foldedDipole != 0;
    const std::string check = "√";  // character 251 of the PC set
    drawMenu(paint, {" S", " F", " E", ""},
             {std::string("imple dipole   ") + (folded ? "" : check),
              std::string("olded dipole   ") + (folded ? check : ""), "xit no change  ", ""});
}

void drawSeparationPrompt(Painter paint, const std::string& unitLabel) {
    clearMessageBox(paint);
    drawSeparators(paint);
    const ColourRoles& c = paint.colours;
    printIn(paint, c.promptColor, 17, 53, "Enter: ");
    useColour(paint, c.titleColor);
    paint.screen.print("The folded dipole");
    printIn(paint, c.titleColor, 18, 53, "  conductor seperation  ");
    printIn(paint, c.titleColor, 19, 53, "   (center to center)   ");
    printIn(paint, c.textColor, 21, 53, unitLabel);
}

// The separation entry after F, repeated until a separation is taken or Esc.
Outcome separationEntry(Painter paint, Keyboard& keyboard, Design& d, const ProgramState& state,
                        const std::string& unitLabel) {
    for (;;) {
        drawSeparationPrompt(paint, unitLabel);
        const float previous = d.foldSeparation;
        // A previous separation is offered for editing, cut to 8 characters; a separation of 0
        // starts an empty field.
        const std::string text = previous != 0 ? numberText(previous).substr(0, 8) : "";
        const NumberEntry entry = numberEntry(paint, keyboard, text, 21, 36);
        if (entry.key == keys::Esc) {
            // Esc with a separation already set keeps it. With none, the folded choice is undone
            // and the type menu is shown again.
            if (d.foldSeparation != 0) return Outcome::unchanged;
            d.foldedDipole = 0;
            return Outcome::backToMenu;
        }
        if (entry.key != keys::Enter) continue;  // Ctrl+Q takes no number
        const float v = static_cast<float>(readNumber(entry.text));
        // A folded dipole needs a separation: 0 is no entry, also in the first pass.
        if (v > 0 && foldSeparationAccepted(v, d.elementDiameter[2], state.designReady)) {
            d.foldSeparation = v;
            return Outcome::changed;
        }
        // A refused value beeps, the previous separation is restored and the prompt is redrawn.
        // For example, with a fed diameter of 10 and a ready design, 20 is refused (it must be
        // above 20), 25 is accepted and 101 is refused.
        paint.screen.beep();
        d.foldSeparation = previous;
    }
}

Outcome typeMenu(Tvx& tvx, const std::string& unitLabel) {
    drawTypeMenu(tvx, tvx.design);
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, false);
        if (key == keys::Esc || key == "E") {
            clearMessageBox(tvx);
            return Outcome::unchanged;
        }
        if (key == "S") {
            tvx.design.foldedDipole = 0;
            // The separation is cleared too, so a later folded choice starts with an empty entry
            // and Esc from it returns to the menu.
            tvx.design.foldSeparation = 0;
            clearMessageBox(tvx);
            return Outcome::changed;
        }
        if (key == "F") {
            // foldedDipole is set before the entry so that the Esc path can reset it.
            tvx.design.foldedDipole = 1;
            return separationEntry(tvx, *tvx.console.keyboard, tvx.design, tvx.state, unitLabel);
        }
    }
}

}  // namespace

bool fedElementDialog(Tvx& tvx, const std::string& unitLabel) {
    // The row is saved and put back, so the caller's form position is the same whatever the dialog
    // did.
    const int row = tvx.state.formRow;
    Outcome outcome = Outcome::backToMenu;
    // The outcome starts at backToMenu so that the type menu runs at least once.
    while (outcome == Outcome::backToMenu)
        outcome = typeMenu(tvx, unitLabel);
    tvx.state.formRow = row;
    return outcome == Outcome::changed;
}

}  // namespace tvx
