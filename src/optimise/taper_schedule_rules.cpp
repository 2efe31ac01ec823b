/*
 * Holds the screen-free rules of the taper schedule: the section count taken from typed text, the
 * editor's layout columns, proposed section lengths, and the move of section texts between the
 * design's schedule and a TaperGrid. The schedule keeps texts by row (section - 1) and column
 * (element, from 1), while TaperGrid flattens them. loadTaperGrid and writeTaperSchedule convert
 * between the two forms. defaultTaperSchedule fills the inner rows through innerSections and then
 * derives the tip from elementLength, so the element lengths must already be set. checkTaperSave
 * reads lengths from the grid but diameters from the design.
 */
#include "optimise/taper_schedule_rules.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace tvx {

namespace {

// A NaN or infinite count gives 0 before nearestInt sees it; otherwise the rounded count is held
// to 0..kMaxElements, so 3.6 gives 4 and -2 gives 0.
int elementsOf(const Design& design) {
    if (!std::isfinite(design.elementCount)) return 0;
    return std::clamp(nearestInt(design.elementCount), 0, kMaxElements);
}

bool validSectionCount(int sections) {
    return sections >= kMinTaperSections && sections <= kMaxTaperSections;
}

std::string firstCharacters(const std::string& text, std::size_t count) {
    return text.substr(0, std::min(count, text.size()));
}

// A cell rewritten as the first 10 characters of its value read back in double precision.
std::string doubleCell(const std::string& cell) {
    return firstCharacters(numberTextDouble(readNumber(cell)), 10);
}

// The sections of one element but the tip, and the remainder q that the tip takes on.
float innerSections(Design& design, int element, int k, float base) {
    TaperSchedule& schedule = design.taperSchedule;
    // With two sections only row 0 is written here, holding the whole base; the tip row is left to
    // the caller and no remainder carries over.
    if (k == 2) {
        schedule[0][element] = numberText(base);
        schedule[0][element] = doubleCell(schedule[0][element]);
        return 0;
    }
    float increment = 0;
    float remainder = 0;
    float c = 0;
    // Row 0 gets floor(base / 2), and every later inner row gets floor(base + increment), because
    // c changes only at r 0 and 1. For base 50 and k 4: row 0 is 25, increment 12.5, rows 1 and 2
    // are 62, and 0.5 is returned.
    for (int r = 0; r <= k - 2; ++r) {
        if (r == 0) {
            c = std::floor(base * 0.5f);
            increment = c / float(k - 2);
            remainder = base * 0.5f - c;
        } else if (r == 1) {
            c = std::floor(base + increment);
            remainder = base + increment - c;
        }
        schedule[r][element] = numberText(c);
    }
    // Each inner row is rewritten through doubleCell only after all of them hold a value.
    for (int r = 0; r <= k - 2; ++r)
        schedule[r][element] = doubleCell(schedule[r][element]);
    return remainder;
}

}  // namespace

std::optional<int> taperSectionsFromText(std::string_view text) {
    const double v = readNumber(text);
    // The test v > 1 also refuses NaN. A value between 1 and 2 can still round to 1, so the second
    // test refuses 1.4 and takes 1.6 as 2.
    if (!(v > 1 && v <= kMaxTaperSections)) return std::nullopt;
    const int sections = nearestInt(v);
    if (sections < kMinTaperSections) return std::nullopt;
    return sections;
}

int taperColumnWidth(int sections) {
    // Integer division: 3 sections give 60 / 3 = 20.
    return (5 * sections + 45) / sections;
}

int taperLabelColumn(int sections) {
    const int w = taperColumnWidth(sections);
    // For 2 sections w is 27 and floor(27 / 1.75) is 15, so the column is 27 - 15 - 2 = 10.
    return w - static_cast<int>(std::floor(w / 1.75)) - 2;
}

int taperHintColumn(int sections) {
    constexpr int kOffsets[] = {-2, 2, 4, 8};  // 2, 3, 4, 5 sections
    // The clamp keeps the kOffsets index within 0..3 for any count. For 3 sections the label
    // column is 20 - 11 - 2 = 7, so the hint starts at 9.
    const int k = std::clamp(sections, kMinTaperSections, kMaxTaperSections);
    return taperLabelColumn(k) + kOffsets[k - kMinTaperSections];
}

bool scheduleFilled(const Design& design) {
    // Only this one cell is read, at row 1 and element 1; other cells may still be empty.
    const double v = readNumber(design.taperSchedule[1][1]);
    return v != 0 && std::isfinite(v);
}

void defaultTaperSchedule(Design& design, bool feet) {
    const int k = design.taperSectionCount;
    // A frequency that is NaN also stops here, because the comparison with 0 fails.
    if (!validSectionCount(k) || !(design.frequency > 0)) return;
    const double f = design.frequency;
    // The floor is taken before the division by k. In metric at frequency 14 with 3 sections:
    // floor(75 / 14) = 5, and 5 / 3 * 100 gives about 166.67.
    const float base =
        feet ? float(std::floor(234 / f) / k * 12) : float(std::floor(75 / f) / k * 100);
    const int elements = elementsOf(design);
    for (int e = 1; e <= elements; ++e) {
        const float remainder = innerSections(design, e, k, base);
        const double half = double(design.elementLength[e]) * (feet ? 6 : 50);
        // The tip is worked out from base, not from the inner rows as written. For length 10, 3
        // sections and base 166.67: half is 500, the remainder is about 0.67, and the tip is about
        // 167.33, which grows to 174.03 with 2 % for each of the 2 extra sections.
        const double tip = half - (k - 1) * double(base) + remainder;
        const double value = tip + (k - 1) * tip * 0.02;
        design.taperSchedule[k - 1][e] = firstCharacters(numberTextDouble(value), 10);
    }
}

std::optional<TaperGrid> loadTaperGrid(Design& design) {
    TaperGrid grid;
    grid.sections = design.taperSectionCount;
    grid.elements = elementsOf(design);
    if (!validSectionCount(grid.sections) || grid.elements < 2) return std::nullopt;
    // An unfilled schedule still gives a grid with its sizes set but every cell empty.
    if (!scheduleFilled(design)) return grid;
    for (int s = 1; s <= grid.sections; ++s) {
        for (int e = 1; e <= grid.elements; ++e) {
            std::string& cell = design.taperSchedule[s - 1][e];
            // The trailing comma is removed from the design's own cell, not only from the copy, so
            // loading alters the schedule.
            if (!cell.empty() && cell.back() == ',') cell.pop_back();
            grid.at(s, e) = cell;
        }
    }
    return grid;
}

void writeTaperSchedule(Design& design, const TaperGrid& grid) {
    // Every row and column is cleared, not only the k by N in use, so lengths left from a larger
    // count do not survive.
    for (auto& row : design.taperSchedule)
        for (auto& cell : row)
            cell.clear();
    for (int e = 1; e <= grid.elements; ++e) {
        for (int s = 1; s <= grid.sections; ++s) {
            design.taperSchedule[s - 1][e] = grid.at(s, e);
        }
    }
}

TaperSaveCheck checkTaperSave(const Design& design, const TaperGrid& grid) {
    TaperSaveCheck check;
    check.lengthsValid = true;
    for (int s = 1; s <= grid.sections; ++s) {
        for (int e = 1; e <= grid.elements; ++e) {
            const double v = readNumber(grid.at(s, e));
            // A text that is not a positive finite number fails; the loop still runs to the end,
            // which lets it find the missing diameter.
            if (!(v > 0) || !std::isfinite(v)) check.lengthsValid = false;
        }
        const float diameter = design.taperDiameter[s];
        // Only the first section without a diameter is kept. taperDiameter is indexed from 1,
        // while the schedule rows start at 0.
        if (check.missingDiameter == 0 && !(diameter > 0 && std::isfinite(diameter)))
            check.missingDiameter = s;
    }
    return check;
}

void markTapered(Design& design) {
    // The two tests cannot chain, because 2 is never 1. States 2, 3 and any others are left as
    // they are.
    if (design.compensationState == 0) design.compensationState = 2;
    if (design.compensationState == 1) design.compensationState = 3;
}

}  // namespace tvx
