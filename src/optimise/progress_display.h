// What an optimisation shows while it runs: the progress row of faces over the
// elements (row 20), the "% done" line (row 16), the abort message and the array length
// of the spacing optimiser's finish.
#pragma once

#include <string_view>

#include "program/tvx.h"

namespace tvx {

// count hollow faces (code 1) at row 20 from the column, in textColor; element e owns
// column + e - 1.
void showProgressRow(Tvx& tvx, int column, int count);
// The row for the design: progressColumn and elementCount.
void showProgressRow(Tvx& tvx);
// "0 " at row 16, column 63 in textColor, then "% done" in titleColor.
void showPercentLabel(Tvx& tvx);
// A percentage text in textColor at row 16 from the column, over the label's number.
void showPercent(Tvx& tvx, int column, std::string_view text);
// "ONE MOMENT PLEASE...": an abort was asked for and the fed element is still brought
// to resonance.
void showOneMoment(Tvx& tvx);
// The array length on the results box's row 12, column 67, in dataColor (the spacing
// optimiser's finish; the analysis leaves that line alone while an optimisation runs).
void showArrayLength(Tvx& tvx);
// The next progress mark repeats the face of the last one.
void invertMarkPhase(Tvx& tvx);

}  // namespace tvx
