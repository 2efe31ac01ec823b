/*
 * Builds each element's resonance line from the design and lays the same pieces out for the
 * printer below a five-line heading, padding to the column constants the screen also uses.
 */
#include "corrections/resonance_list.h"

#include <algorithm>
#include <cmath>

#include "corrections/element_labels.h"
#include "model/number_text.h"

namespace tvx {

namespace {

// A non-finite count gives no lines; otherwise the count is rounded and held within 0 to
// kMaxElements.
int elementCountOf(const Design& design) {
    if (!std::isfinite(design.elementCount)) return 0;
    return std::clamp(nearestInt(design.elementCount), 0, kMaxElements);
}

// Pads a line with blanks up to a 1-based column; a line already past it goes on.
void padTo(std::string& line, int column) {
    // This only ever grows the line. Example: a 30-character line padded to column 33 gains two
    // blanks, so the next piece starts at column 33.
    if (static_cast<int>(line.size()) < column - 1) line.resize(column - 1, ' ');
}

}  // namespace

std::optional<double> resonantFrequency(const Design& design, int element) {
    // The fed element is slot 2. Example: at 100 MHz, a fed length of 1.40 and an element length
    // of 1.30 give 100 x 1.40 / 1.30 ≈ 107.7 MHz.
    const double f =
        double(design.frequency) * design.elementLength[2] / design.elementLength[element];
    // A zero length gives infinity or NaN, and either comes back as nothing.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::vector<ResonanceLine> resonanceLines(const Design& design) {
    const ElementLabels names = makeElementLabels();
    std::vector<ResonanceLine> lines;
    for (int i = 1; i <= elementCountOf(design); ++i) {
        ResonanceLine line;
        // Directors 10 to 15 have one character more: the blank lines the rest up.
        line.label = names[i] + (i < 12 ? " " : "") + " Length = ";
        // The shown length adds the correction, while the frequency uses the held lengths alone.
        const float physical = design.elementLength[i] + design.lengthCorrection[i];
        line.length = standardForm(std::isfinite(physical) ? physical : 0.0f);
        if (const auto f = resonantFrequency(design, i))
            line.frequency = standardForm(static_cast<float>(*f));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> resonanceReport(const Design& design, const std::string& fileName,
                                         const std::string& unitLabel) {
    std::vector<std::string> report;
    report.push_back(fileName.empty() ? "" : std::string(33, ' ') + fileName + ".ANT");
    report.push_back("");
    report.push_back(std::string(16, ' ') + "Calculated resonant frequencies for all elements");
    report.push_back("");
    report.push_back("");
    // A piece already past its column pushes the rest to the right instead of being cut.
    for (const ResonanceLine& element : resonanceLines(design)) {
        std::string line = std::string(kResonanceLabelColumn - 1, ' ') + element.label;
        line += element.length;
        padTo(line, kResonanceUnitColumn);
        line += unitLabel;
        padTo(line, kResonanceFrequencyColumn);
        line += " Resonant Freq = " + element.frequency;
        padTo(line, kResonanceMhzColumn);
        line += "MHz";
        report.push_back(std::move(line));
    }
    return report;
}

}  // namespace tvx
