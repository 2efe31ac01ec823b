// What an analysis shows on the main screen: the working notice, the two groups of
// lines of the results box, the key help refresh afterwards, and the message boxes of
// a design that cannot be analysed. Nothing is drawn while a sweep runs silently.
#pragma once

#include <string_view>

#include "evaluation/analysis_observer.h"
#include "platform/text_screen.h"
#include "program/tvx.h"

namespace tvx {

// The screen and the colours the results box draws its figures in.
struct BoxPen {
    TextScreen& screen;
    int text = 0;
    int data = 0;
    int background = 0;
    // A label, a figure and its unit at column 53 of `row`.
    void line(int row, std::string_view label, std::string_view value, std::string_view unit) const;
};

// The figure lines of the box for one analysis (null: "--", not analysed): the input
// impedance (rows 9, 10), the forward gain and the front-to-back ratio (rows 5, 7).
void drawImpedanceLines(const BoxPen& pen, const Results* figures);
void drawGainAndRatio(const BoxPen& pen, const Results* figures);

// What is shown follows `showing` (showingOf: nothing of the figures in a silent sweep,
// no array length and bottom keys while an optimisation runs).
// " Working! " on the message box's top line while a single analysis runs.
void showWorkingNotice(Tvx& tvx);
// "INPUT IMPEDANCE =" and the feed impedance, rows 9 and 10.
void showImpedance(Tvx& tvx, const Results& results, const Showing& showing);
// Forward gain and front-to-back ratio (rows 5, 7); the array length (row 12) and the
// bottom keys with the whole box.
void showResults(Tvx& tvx, const Results& results, const Showing& showing);
// The same for the design on the form: its results while they belong to it
// (state.resultsCurrent), else "--" in place of every figure and "not analysed".
void showImpedance(Tvx& tvx, const Showing& showing);
void showResults(Tvx& tvx, const Showing& showing);
// The key help over the working notice once the analysis is over.
void refreshAfterAnalysis(Tvx& tvx);
// The folded dipole's input error; waits for a key, then clears the message box.
void showFoldError(Tvx& tvx);
// A design outside the range of the analysis; waits for a key, then clears the message
// box. The results box keeps the lines of the previous analysis.
void showNotAnalysable(Tvx& tvx);

}  // namespace tvx
