/*
 * Maps each form position (row, column) onto its label, limits, tag and design value. Rows 4 to 7
 * are matched first, then the count and diameter fields on row 8, and every other row is read as a
 * director row, with the column choosing spacing or length. setUpField uses limitsOf and labelOf
 * to make a position the open field. storedValue and storeValue are the read and write pair used
 * by both phases of the form, and storeValue keeps elementCount and the director's position in
 * step with what it writes.
 */
#include "frame/form_fields.h"

#include <algorithm>
#include <cmath>

#include "model/field_limits.h"
#include "model/number_text.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

// labelColumn is where the field's label starts: column 4 for most fields, 23 for the diameter and
// 27 for director lengths.
struct FieldLimits {
    int labelColumn;
    FieldTag tag;
    float min;
    float max;
};

// Any row that is not 4 to 8 falls through to the director cases, so a director row's limits
// depend only on its column.
FieldLimits limitsOf(int row, int column) {
    if (row == 4) return {4, FieldTag::frequency, kFrequencyLimits.min, kFrequencyLimits.max};
    if (row == 5 || row == 6)
        return {4, FieldTag::length, kElementLengthLimits.min, kElementLengthLimits.max};
    if (row == 7) return {4, FieldTag::reflectorSpacing, kSpacingLimits.min, kSpacingLimits.max};
    if (isCountField(row, column))
        return {4, FieldTag::directorCount, kDirectorCountLimits.min, kDirectorCountLimits.max};
    if (isDiameterField(row, column))
        return {23, FieldTag::diameter, kDiameterLimits.min, kDiameterLimits.max};
    if (column == kLeftColumn)
        return {4, FieldTag::directorSpacing, kSpacingLimits.min, kSpacingLimits.max};
    return {27, FieldTag::length, kDirectorLengthLimits.min, kDirectorLengthLimits.max};
}

// The diameter label carries form.diameterPrefix, so the label follows whichever element
// afterCount or accept last prefixed.
std::string labelOf(const FormState& form, const UnitLabels& labels, int row, int column) {
    const UnitLabels& l = labels;
    switch (row) {
        case 4:
            return l.frequencyLabel;
        case 5:
            return l.reflectorLengthLabel;
        case 6:
            return l.fedLengthLabel;
        case 7:
            return l.reflectorSpacingLabel;
        default:
            break;
    }
    if (isCountField(row, column)) return "#of DIRECTORS";
    if (isDiameterField(row, column)) return form.diameterPrefix + l.diameterLabel;
    const std::string number = "D" + directorNumber(directorOfRow(row));
    return number + (column == kLeftColumn ? l.spacingSuffix : l.lengthSuffix);
}

}  // namespace

// Pads single digits so labels line up, for example 7 gives " 7" and 12 gives "12".
std::string directorNumber(int director) {
    return (director < 10 ? " " : "") + std::to_string(director);
}

// Elements 1 and 2 are the reflector and the fed element, and element n above 2 is director n - 2;
// for example, element 3 gives "D 1 ".
std::string elementPrefix(int element) {
    if (element == 1) return "Rfl ";
    if (element == 2) return "Fed ";
    return "D" + directorNumber(element - 2) + " ";
}

// The form stores the count field as ⌊value⌋ and shows it so; its rows follow the same
// reading, so a count never shows rows it does not list.
int directorCountOf(const Design& design) {
    return std::clamp(int(std::floor(design.directorCount)), 0, kMaxDirectors);
}

// Keeps the index within the elements of the design; for example, with 3 directors an index of 9
// reads as 5 and 0 reads as 1.
int diameterElementOf(const Design& design, const ProgramState& state) {
    return std::clamp(state.diameterElement, 1, directorCountOf(design) + 2);
}

// The feet scaling applies to every tag except frequency and director count, and it changes only
// the maximum. directorIndex is the director of the row for director rows and 1 for every row
// above them.
void setUpField(FormState& form, const UnitLabels& labels, ProgramState& state, int row,
                int column) {
    const FieldLimits limits = limitsOf(row, column);
    state.formRow = row;
    state.formColumn = column;
    state.labelColumn = limits.labelColumn;
    form.fieldTag = limits.tag;
    form.fieldLabel = labelOf(form, labels, row, column);
    form.fieldMin = limits.min;
    form.fieldMax = limits.max;
    const bool scaled =
        form.fieldTag != FieldTag::frequency && form.fieldTag != FieldTag::directorCount;
    if (state.unitsFeet != 0 && scaled)
        form.fieldMax = float(double(form.fieldMax) * kFeetMaximumFactor);
    form.directorIndex = row >= directorRow(1) ? directorOfRow(row) : 1;
}

// The reflector spacing lives in elementPosition[2]. The count reads as its floor, and a director
// row beyond the range 1..kMaxDirectors reads 0.
float storedValue(const Design& d, const ProgramState& state, int row, int column) {
    switch (row) {
        case 4:
            return d.frequency;
        case 5:
            return d.elementLength[1];
        case 6:
            return d.elementLength[2];
        case 7:
            return d.elementPosition[2];
        default:
            break;
    }
    if (isCountField(row, column)) return std::floor(d.directorCount);
    if (isDiameterField(row, column)) return d.elementDiameter[diameterElementOf(d, state)];
    const int director = directorOfRow(row);
    if (director < 1 || director > kMaxDirectors) return 0;
    return column == kLeftColumn ? d.directorSpacing[director] : d.elementLength[director + 2];
}

// Storing the count floors it and sets elementCount to directors + 2. Storing a spacing re-derives
// only that director's own position, from the position of the element before it.
void storeValue(Design& d, ProgramState& state, int row, int column, float value) {
    switch (row) {
        case 4:
            d.frequency = value;
            return;
        case 5:
            d.elementLength[1] = value;
            return;
        case 6:
            d.elementLength[2] = value;
            return;
        case 7:
            d.elementPosition[2] = value;
            return;
        default:
            break;
    }
    if (isCountField(row, column)) {
        d.directorCount = std::floor(value);
        d.elementCount = d.directorCount + 2;
        return;
    }
    if (isDiameterField(row, column)) {
        d.elementDiameter[diameterElementOf(d, state)] = value;
        return;
    }
    const int director = directorOfRow(row);
    if (director < 1 || director > kMaxDirectors) return;
    if (column == kLeftColumn) {
        d.directorSpacing[director] = value;
        d.elementPosition[director + 2] = d.elementPosition[director + 1] + value;
    } else {
        d.elementLength[director + 2] = value;
    }
}

// Unlike a highlighted open field, the stored value is always shown in dataColor.
void showStoredValue(Tvx& tvx, int row, int column) {
    useColour(tvx, tvx.colours.dataColor);
    showValue(tvx, row, column, storedValue(tvx.design, tvx.state, row, column));
}

}  // namespace tvx
