// The taper schedule as the tapered set-up and its editor handle it, apart from any
// screen: the section-count rule, the default section lengths of a new automatic design,
// the editor's layout numbers, its working grid and the checks of a save.
//
// The schedule's cell (s - 1, e) holds the length of section s of one half of element
// e as number text (cm in metric, inches in feet/inches); the editor's grid holds the
// same texts at index (s - 1) x N + e (N = elementCount).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/design.h"

namespace tvx {

inline constexpr int kMinTaperSections = 2;
inline constexpr int kMaxTaperSections = 5;
inline constexpr int kTaperGridSize = 86;  // 5 sections x 17 elements, index 0 unused

// The section count a typed text stands for: its value v must satisfy 1 < v <= 5 and
// round (halves to even) to at least 2. Nothing when the text is refused.
std::optional<int> taperSectionsFromText(std::string_view text);

// The editor's column width per section: 27, 20, 16, 14 for 2 to 5 sections.
int taperColumnWidth(int sections);
// The column of the element labels and the unit texts.
int taperLabelColumn(int sections);
// Where the hint line under the table starts.
int taperHintColumn(int sections);

// A schedule counts as filled when section 2 of the reflector reads as a nonzero number.
bool scheduleFilled(const Design& design);

// Proposes section lengths for a new automatic design of taperSectionCount sections:
// centre and middle sections from a base length of a quarter wavelength shared out,
// the tip taking the rest of the half element plus 2 % per extra section. Fills rows
// 0..k - 1 of elements 1..elementCount; the diameters are left to the editor.
void defaultTaperSchedule(Design& design, bool feet);

// The editor's working grid of section texts.
struct TaperGrid {
    int sections = 0;  // k, 2..5
    int elements = 0;  // N, 2..17
    std::array<std::string, kTaperGridSize> cells{};

    std::string& at(int section, int element) { return cells[index(section, element)]; }
    const std::string& at(int section, int element) const { return cells[index(section, element)]; }
    static constexpr int indexOf(int section, int element, int elements) {
        return (section - 1) * elements + element;
    }

  private:
    int index(int section, int element) const { return indexOf(section, element, elements); }
};

// The grid for the design's sections and elements; nothing when the design has no
// section count of 2 to 5 (or no elements) to edit. A filled schedule is loaded into
// it, each cell losing a trailing "," in the schedule itself.
std::optional<TaperGrid> loadTaperGrid(Design& design);

// Save, first half: the schedule is cleared and rebuilt from the grid. A cell holds the
// section's number text alone: the reports print the cells as they are.
void writeTaperSchedule(Design& design, const TaperGrid& grid);

struct TaperSaveCheck {
    bool lengthsValid = false;  // every grid text reads as a nonzero number
    int missingDiameter = 0;    // first section without a diameter, 0 when none
    bool passed() const { return lengthsValid && missingDiameter == 0; }
};
TaperSaveCheck checkTaperSave(const Design& design, const TaperGrid& grid);

// A saved schedule makes the design tapered: compensationState 0 becomes 2, 1 (boom)
// becomes 3.
void markTapered(Design& design);

}  // namespace tvx
