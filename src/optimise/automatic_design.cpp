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
    if (tvx.state.dimensionsGiven == 0 && tvx.console.screen) {
        printIn(tvx, tvx.colours.dataColor, 15, 76, " AD ");
        screenOf(tvx).showCursor(false);
    }
    const bool tableM = tvx.commands.autoDesignChoice == "M" || tvx.state.dimensionsGiven != 0;
    const int elements = nearestInt(tvx.design.elementCount);
    if (const auto table = autoFactorTable(elements, tableM, tvx.state.pi))
        keepFactors(tvx.state, *table);
}

void fillDirectors(Tvx& tvx) {
    DirectorFactors factors = factorsOf(tvx.state);
    const FillRule rule =
        fillRuleFor(tvx.state.designReady != 0, nearestInt(tvx.state.formColumn),
                    tvx.commands.autoDesignChoice, tvx.state.dimensionsGiven != 0);
    fillDirectors(tvx.design, factors, rule);
    keepFactors(tvx.state, factors);
}

void computeDefaultDesign(Tvx& tvx) {
    DirectorFactors factors = factorsOf(tvx.state);
    DefaultDesignChoice choice;
    choice.optionM = tvx.commands.autoDesignChoice == "M";
    choice.feet = tvx.state.unitsFeet != 0;
    choice.pi = tvx.state.pi;
    computeDefaultDesign(tvx.design, factors, choice);
    keepFactors(tvx.state, factors);
}

}  // namespace tvx
