#include "corrections/boom_compensation_dialog.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "corrections/boom_formula.h"
#include "corrections/element_labels.h"
#include "corrections/form_limits.h"
#include "corrections/taper_compensation.h"
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/analyze_design.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// What the dialog found on opening, for Esc to put back.
struct Remembered {
    float boomCompensation;
    float plateLength;
    float plateWidth;
    std::int16_t boomSize;
};

struct Words {
    std::string unit;       // "(In.)" or "(mm )"
    std::string placement;  // "through" or "on"
    std::string shape;      // "square" or "round"
    std::string dimension;  // "width " or "diameter "
};

Words wordsOf(const CorrectionsState& corrections, const Design& design,
              const ProgramState& state) {
    const bool square = corrections.boomSquare;
    return {state.unitsFeet != 0 ? "(In.)" : "(mm )", design.throughBoom != 0 ? "through" : "on",
            square ? "square" : "round", square ? "width " : "diameter "};
}

bool feetOf(const ProgramState& state) {
    return state.unitsFeet != 0;
}

std::string prefilled(float value) {
    return value > 0 ? numberText(value) : "";
}

void drawHeading(Painter paint, const Words& w) {
    drawMainFrame(paint);
    printIn(paint, paint.colours.promptColor, 25, 34, " [Esc] abort ");
    const int half = static_cast<int>(w.dimension.size() + w.placement.size() + 1) / 2;
    printIn(paint, paint.colours.dataColor, 3, 24 - half,
            "Compensation for elements " + w.placement + " a " + w.shape + " boom");
}

// Step 3: the boom size. False on Esc.
bool askBoomSize(Painter paint, Keyboard& keyboard, Design& design, const Words& w) {
    printIn(paint, paint.colours.textColor, 5, 16, "Enter the boom " + w.dimension + w.unit);
    for (;;) {
        const NumberEntry entry = numberEntry(paint, keyboard, prefilled(design.boomSize), 5, 30);
        if (entry.key == keys::Esc) return false;
        if (entry.key != keys::Enter) continue;
        const double size = nearest(std::clamp(readNumber(entry.text), 0.0, 32767.0));
        design.boomSize = static_cast<std::int16_t>(size);
        return true;
    }
}

// A number from the entry, or nothing on Esc.
std::optional<double> askNumber(Painter paint, Keyboard& keyboard, float initial, int row) {
    for (;;) {
        const NumberEntry entry = numberEntry(paint, keyboard, prefilled(initial), row, 30);
        if (entry.key == keys::Esc) return std::nullopt;
        if (entry.key == keys::Enter) return readNumber(entry.text);
    }
}

// Step 4: the mounting plate of elements on the boom. The plate term, or nothing on Esc.
std::optional<double> askPlate(Painter paint, Keyboard& keyboard, Design& d,
                               const ProgramState& state, const Words& w) {
    const ColourRoles& c = paint.colours;
    printIn(paint, c.textColor, 7, 16, "Enter mounting plate length " + w.unit);
    printIn(paint, c.textColor, 7, 65, "0 = no plate");
    const auto length = askNumber(paint, keyboard, d.plateLength, 7);
    if (!length) return std::nullopt;
    if (*length == 0) {
        d.plateLength = d.plateWidth = 0;
        return 0.0;
    }
    d.plateLength = static_cast<float>(*length);
    printIn(paint, c.textColor, 9, 16, "Enter mounting plate width  " + w.unit);
    const auto width = askNumber(paint, keyboard, d.plateWidth, 9);
    if (!width) return std::nullopt;
    if (*width != 0) d.plateWidth = static_cast<float>(*width);
    // Without a width there is no plate to speak of: boomPlateTerm gives 0.
    return boomPlateTerm(d.plateLength, d.plateWidth, feetOf(state));
}

void drawResultTable(Painter paint, const Design& design, const ProgramState& state, double size) {
    const ColourRoles& c = paint.colours;
    TextScreen& screen = paint.screen;
    const bool feet = feetOf(state);
    for (const int row : {3, 5, 7, 9})
        printIn(paint, c.backgroundColor, row, 2, std::string(75, ' '));
    printIn(paint, c.textColor, 3, 10, "Element");
    printIn(paint, c.textColor, 3, 30, "Computed length");
    printIn(paint, c.textColor, 3, 55, "Compensation");
    const ElementLabels labels = makeElementLabels();
    const int last = std::clamp(nearestInt(design.directorCount) + 2, 0, kMaxElements);
    const std::string compensation =
        formatNumber("###.#####", size) + "   " + (feet ? "In." : "mm ");
    useColour(paint, c.dataColor);
    for (int i = 1; i <= last; ++i) {
        screen.printAt(i + 4, 10, labels[i]);
        screen.printAt(i + 4, 30, standardForm(design.elementLength[i]));
        screen.printAt(i + 4, 40, feet ? "Ft." : " m ");
        screen.printAt(i + 4, 55, compensation);
    }
    printIn(paint, c.borderColor, 25, 2, repeated("─", 78));
    printIn(paint, c.promptColor, 25, 13, " R: Re-calc & exit ");
    printIn(paint, c.promptColor, 25, 57, " Esc: Cancel");
    screen.showCursor(false);
}

// The analysis after a boom compensation, without the working notice.
void reanalyzeQuietly(Tvx& tvx) {
    const int index = tvx.run.bandwidthIndex;
    tvx.run.bandwidthIndex = 1;
    reanalyze(tvx);
    tvx.run.bandwidthIndex = index;
}

// R: the compensation goes into the lengths. False, with nothing changed, when the
// compensated lengths would leave the form's limits.
bool applyCompensation(Tvx& tvx, const Remembered& before) {
    Design& d = tvx.design;
    const bool replacesNothing = tvx.corrections.appendBoomComp && before.boomCompensation == 0;
    if (replacesNothing) {
        // The lengths are taken to include the compensation already.
        reanalyze(tvx);
    } else {
        Design compensated = d;
        addToElementLengths(compensated, d.boomCompensation);
        if (!lengthsWithinFormLimits(compensated, feetOf(tvx.state))) return false;
        d = std::move(compensated);
        if (d.compensationState > 1) fitTaperTips(tvx.design, tvx.state);
        reanalyzeQuietly(tvx);
    }
    const int state = nearestInt(d.compensationState);
    if (state == 0) d.compensationState = 1;
    if (state == 2) d.compensationState = 3;
    tvx.sweep.savedFrequency = 0;
    tvx.state.unsavedChanges = true;
    return true;
}

void cancelCompensation(Design& d, const Remembered& before, bool lengthsReduced) {
    d.boomCompensation = before.boomCompensation;
    d.plateLength = before.plateLength;
    d.plateWidth = before.plateWidth;
    d.boomSize = before.boomSize;
    if (lengthsReduced) addToElementLengths(d, d.boomCompensation);
}

// Step 8: the table waits for R (true) or Esc (false).
bool resultTable(Tvx& tvx, const Remembered& before, double size, bool lengthsReduced) {
    drawResultTable(tvx, tvx.design, tvx.state, size);
    for (;;) {
        const std::string key = menuKey(tvx.console.keyboard->pollKey());
        if (key == "R") {
            if (applyCompensation(tvx, before)) return true;
            screenOf(tvx).beep();
        }
        if (key == keys::Esc) {
            cancelCompensation(tvx.design, before, lengthsReduced);
            return false;
        }
    }
}

// Steps 5 to 8 once the sizes are known. True when the table was left with R.
bool computeAndShow(Tvx& tvx, const Remembered& before, double plateTerm) {
    Design& d = tvx.design;
    const bool feet = feetOf(tvx.state);
    const BoomConditions conditions{tvx.corrections.boomSquare, d.throughBoom != 0,
                                    double(d.boomSize), plateTerm};
    const double size = boomCompensationSize(conditions);
    d.boomCompensation = boomCompensationLength(size, feet);
    // A new compensation replaces the old one: the old one comes off the lengths first.
    const bool reduce = tvx.corrections.appendBoomComp;
    if (reduce) addToElementLengths(d, -before.boomCompensation);
    return resultTable(tvx, before, size, reduce);
}

}  // namespace

void boomCompensationDialog(Tvx& tvx, const BoomEntryChoices& entry) {
    Design& d = tvx.design;
    const Remembered before{d.boomCompensation, d.plateLength, d.plateWidth, d.boomSize};
    const Words words = wordsOf(tvx.corrections, tvx.design, tvx.state);
    drawHeading(tvx, words);
    const bool sized = askBoomSize(tvx, *tvx.console.keyboard, tvx.design, words);
    std::optional<double> plateTerm = 0.0;
    if (sized && d.throughBoom == 0)
        plateTerm = askPlate(tvx, *tvx.console.keyboard, tvx.design, tvx.state, words);
    bool applied = false;
    if (sized && plateTerm) applied = computeAndShow(tvx, before, *plateTerm);
    if (!applied) {
        // Every Esc ending puts the conditions back as the screen found them.
        tvx.corrections.appendBoomComp = entry.appendBoomComp;
        d.throughBoom = entry.throughBoom;
        tvx.corrections.boomSquare = entry.boomSquare;
    }
}

}  // namespace tvx
