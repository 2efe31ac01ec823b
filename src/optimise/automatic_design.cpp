/*
 * Connects the automatic-design routines to the program's records. Each entry point copies the
 * spacing and length factors out of ProgramState, calls the pure routine, and writes the factors
 * back, because the routines may change them. setAutoFactors also draws the " AD " marker when a
 * screen is present and no dimensions were given.
 */
#include "optimise/automatic_design.h"

#include "model/number_text.h"
#include "optimise/default_design.h"
#include "optimise/director_generation.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

DirectorFactors factorsOf(const ProgramState& state) {
    return {state.autoSpacingFactor, state.autoLengthFactor};
}

void keepFactors(ProgramState& state, const DirectorFactors& factors) {
    state.autoSpacingFactor = factors.spacing;
    state.autoLengthFactor = factors.length;
}

}  // namespace

void setAutoFactors(Tvx& tvx) {
    // Without a screen only the factors are set, so the marker is skipped.
    if (!tvx.state.dimensionsGiven && tvx.console.screen) {
        printIn(tvx, tvx.colours.dataColor, 15, 76, " AD ");
        screenOf(tvx).showCursor(false);
    }
    // Table M is used for option M or when dimensions were given; otherwise table O.
    const bool tableM =
        tvx.commands.autoDesignChoice == AutoDesignChoice::manual || tvx.state.dimensionsGiven;
    const int elements = nearestInt(tvx.design.elementCount);
    // Element counts outside 4..17 find no table row, so the kept factors stay unchanged.
    if (const auto table = autoFactorTable(elements, tableM, tvx.state.pi))
        keepFactors(tvx.state, *table);
}

void fillDirectors(const CommandState& commands, Design& design, ProgramState& state) {
    DirectorFactors factors = factorsOf(state);
    const FillRule rule = fillRuleFor(state.designReady, state.formColumn,
                                      commands.autoDesignChoice, state.dimensionsGiven);
    fillDirectors(design, factors, rule);
    // Under the optimised-spacings rule the fill may have changed the spacing factor, and that
    // change has to outlive the call.
    keepFactors(state, factors);
}

void computeDefaultDesign(const CommandState& commands, Design& design, ProgramState& state) {
    DirectorFactors factors = factorsOf(state);
    DefaultDesignChoice choice;
    choice.optionM = commands.autoDesignChoice == AutoDesignChoice::manual;
    // A unitsFeet of any nonzero value counts as feet.
    choice.feet = state.unitsFeet != 0;
    choice.pi = state.pi;
    computeDefaultDesign(design, factors, choice);
    keepFactors(state, factors);
}

}  // namespace tvx
