// The dimensions sheet: the printed report that goes to the workshop, with every
// element's physical length, diameter, spacing and position, the fed element, the
// results, the boom and mounting, and the taper tables of a tapered design. Only the
// lines: File P sends them to the printer, `tvx --report` to standard output.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/design.h"
#include "model/results.h"

namespace tvx {

struct SheetSettings {
    std::string fileName;     // without ".ANT"; empty for a design never saved or loaded
    bool feet = false;        // the design holds feet and inches (else metric)
    bool squareBoom = false;  // the boom compensation's boom type (else round)
};

// The sheet's lines in order, without the closing form feed. Values are printed in the
// units the design holds; lengths are the physical ones (elementLength + lengthCorrection).
// Without results (the design has no analysis of its own) the results line says so.
std::vector<std::string> dimensionsSheet(const Design& design,
                                         const std::optional<Results>& results,
                                         const SheetSettings& settings);

// The sheet's name of element k: "Refl.     ", "Dr. Elem. ", "Dir. 1     ", ...
std::string sheetElementName(int element);

}  // namespace tvx
