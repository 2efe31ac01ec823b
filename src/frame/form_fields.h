// The fields of the main form: where each one sits, its label, limits and tag, and the
// design value behind it.
//
// Rows 4-7: frequency, reflector length, fed element length, reflector spacing (value
// column 41). Row 8: director count (column 17) and the diameter of diameterElement
// (column 41). Row 8 + d: director d's spacing (column 17) and length (column 41).
#pragma once

#include <string>

#include "program/tvx.h"

namespace tvx {

inline constexpr int kFrequencyRow = 4;
inline constexpr int kCountRow = 8;
inline constexpr int kLeftColumn = 17;
inline constexpr int kRightColumn = 41;

// Director d's row (d = 1..15), and the director of a row below the count row.
inline constexpr int directorRow(int director) {
    return kCountRow + director;
}
inline constexpr int directorOfRow(int row) {
    return row - kCountRow;
}

inline bool isCountField(int row, int column) {
    return row == kCountRow && column == kLeftColumn;
}
inline bool isDiameterField(int row, int column) {
    return row == kCountRow && column == kRightColumn;
}

// " 1" .. " 9", then "10" .. "15": director numbers line up in the labels.
std::string directorNumber(int director);
// "Rfl ", "Fed ", "D 1 " ...: the element prefix of the diameter label.
std::string elementPrefix(int element);

// The element whose diameter row 8 shows, kept within the design.
int diameterElementOf(const Design& design, const ProgramState& state);

// Makes (row, column) the open field: highlight position, label and its column, tag,
// limits (maxima times 3.6 in feet/inches, the director count excepted) and directorIndex.
void setUpField(FormState& form, const UnitLabels& labels, ProgramState& state, int row,
                int column);

// The design value behind a field, and storing into it (positions re-derived where a
// spacing changes). Positions outside the form read 0 and store nothing.
float storedValue(const Design& design, const ProgramState& state, int row, int column);
void storeValue(Design& design, ProgramState& state, int row, int column, float value);

// A value in its field in dataColor, as the form shows stored values.
void showStoredValue(Tvx& tvx, int row, int column);

// The number of directors as a whole count within 0..15.
int directorCountOf(const Design& design);

}  // namespace tvx
