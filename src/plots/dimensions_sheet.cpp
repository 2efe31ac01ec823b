/*
 * Builds the workshop dimensions sheet as a list of text lines. dimensionsSheet appends them in
 * order: the title, the compensation note, the column heading and one line per element. Then come
 * the folded dipole line when there is one, the results line and the boom lines. A tapered design
 * (compensationState 2 or 3) adds the diameter and section length tables, and the units footnote
 * closes the sheet. The unit words follow the settings' feet flag. Element and section counts are
 * clamped to 0..kMaxElements and 0..kTaperDiameterSlots - 1 before any array is read.
 */
#include "plots/dimensions_sheet.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace tvx {

namespace {

constexpr const char* kLengthField = "###.#####";
constexpr const char* kDiameterField = "##.####";
constexpr int kSheetSections = 5;  // the section header always names five sections
constexpr int kSectionColumn = 15;

struct UnitWords {
    const char* diameter;
    const char* length;
    const char* small;
    const char* taperSection;
};
// The small-unit word keeps its trailing blank because it is joined straight to the words that
// follow, as in "In. Mounting plate".
constexpr UnitWords kFeetWords{"Inches", "Feet", "In. ", "Inches"};
constexpr UnitWords kMetricWords{"Millimetres", "Metres", "mm ", "Centimeters"};

std::string blanks(int count) {
    return std::string(count, ' ');
}

std::string rule() {
    return blanks(5) + std::string(70, '-');
}

int elementCountOf(const Design& design) {
    // A NaN or infinite count gives no element lines. Any other count is rounded and clamped, so
    // 7.6 gives 8 and a negative count gives 0.
    if (!std::isfinite(design.elementCount)) return 0;
    return std::clamp(nearestInt(design.elementCount), 0, kMaxElements);
}

int sectionCountOf(const Design& design) {
    // taperDiameter is read from index 1 and taperSchedule from index 0, each for this many
    // sections.
    return std::clamp<int>(design.taperSectionCount, 0, kTaperDiameterSlots - 1);
}

bool isTapered(const Design& design) {
    return design.compensationState == 2 || design.compensationState == 3;
}

std::string withoutTrailingBlanks(std::string text) {
    // On a string that is all blanks, find_last_not_of gives npos, npos + 1 wraps to 0 and the
    // whole string is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string padded(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.resize(width, ' ');
    return text;
}

std::string titleLine(const Design& d, const std::string& fileName) {
    // Without a file name the title starts at column 24 rather than 14, because the " for
    // NAME.ANT" tail is missing.
    std::string line = blanks(fileName.empty() ? 23 : 13) + standardForm(d.frequency) + "MHz" +
                       standardForm(d.directorCount + 2) + "element Yagi dimensions";
    if (!fileName.empty()) line += " for " + withoutTrailingBlanks(fileName) + ".ANT";
    return line;
}

void addCompensationLines(std::vector<std::string>& sheet, float state) {
    if (state == 3)
        sheet.push_back(blanks(25) + "Boom and Taper compensated");
    else if (state == 1)
        sheet.push_back(blanks(30) + "Boom compensated");
    else if (state == 2)
        sheet.push_back(blanks(30) + "Taper compensated");
    else
        sheet.push_back("");
    sheet.push_back("");
    // Without a compensation the block is three empty lines. With one it is the note and one empty
    // line.
    if (state != 1 && state != 2 && state != 3) sheet.push_back("");
}

std::string lengthText(float value) {
    return formatNumber(kLengthField, value);
}

std::string positionText(float position) {
    // A zero position prints as a short "  0" instead of the full length field.
    return position == 0 ? "  0" : lengthText(position);
}

std::string spacingText(const Design& d, int k) {
    // Element 1 shows the driven element's position as its spacing and element 2 shows zero. From
    // element 3 on, directorSpacing is read two places back, so element 3 reads index 1.
    if (k == 1) return lengthText(d.elementPosition[2]);
    if (k == 2) return "  0" + blanks(6);
    return lengthText(d.directorSpacing[k - 2]);
}

std::string elementLine(const Design& d, int k) {
    const float physical = d.elementLength[k] + d.lengthCorrection[k];
    // From element 12 (director 10) the director number has two digits, and one blank fewer keeps
    // the length column in place.
    return blanks(7) + sheetElementName(k) + blanks(k >= 12 ? 4 : 5) + lengthText(physical) +
           blanks(6) +
           (isTapered(d) ? std::string("Tapered")
                         : formatNumber(kDiameterField, d.elementDiameter[k])) +
           blanks(6) + spacingText(d, k) + blanks(5) + positionText(d.elementPosition[k]);
}

std::string foldedDipoleLine(const Design& d, const UnitWords& words) {
    return blanks(6) + "DRIVEN ELEMENT = folded dipole w/ " +
           formatNumber(kDiameterField, d.foldSeparation) + "  " +
           std::string(words.diameter).substr(0, 4) + " CONDUCTOR SEPERATION";
}

std::string resultsLine(const std::optional<Results>& results) {
    if (!results) return blanks(6) + "GAIN, F/B AND FEED IMP.: not analysed";
    const Results& r = *results;
    return blanks(6) + "GAIN: " + formatNumber("##.##", r.forwardGain) + " dBi" + blanks(5) +
           "F/B: " + formatNumber("##.##", r.frontToBack) + " dB " + blanks(5) +
           "FEED IMP.: " + formatNumber("###.#", r.feedResistance) + " " +
           (r.feedReactance < 0 ? "-j" : "+j") +
           formatNumber("###.#", std::fabs(double(r.feedReactance))) + " Ohms";
}

std::string mountingText(const Design& d, const UnitWords& words) {
    if (d.plateLength + d.plateWidth > 0) {
        std::string length = standardForm(d.plateLength);
        // Only the length loses a leading blank. The width keeps its blank, which separates it
        // from " x".
        if (length.front() == ' ') length.erase(0, 1);
        return length + " x" + standardForm(d.plateWidth) + words.small + "Mounting plate";
    }
    return d.throughBoom != 0 ? "Through the Boom" : "U-bolt w/saddle";
}

void addBoomLines(std::vector<std::string>& sheet, const Design& d, const SheetSettings& settings,
                  const UnitWords& words) {
    const int n = elementCountOf(d);
    // The boom length is the last element's position plus half a percent, so 12.0 prints as 12.06
    // before rounding to one decimal.
    const float boomLength = static_cast<float>(double(d.elementPosition[n]) * 1.005);
    if (d.boomCompensation == 0) {
        sheet.push_back(blanks(23) + "Approx. boom length = " + formatNumber("###.#", boomLength) +
                        " " + words.length);
        return;
    }
    sheet.push_back(blanks(16) + "BOOM LENGTH =" + formatNumber("###.#", boomLength) + " " +
                    words.length + (settings.squareBoom ? "   BOOM WIDTH =" : "   BOOM DIAM. =") +
                    numberText(d.boomSize) + " " + words.small);
    sheet.push_back(blanks(16) + "ELEMENT TO BOOM MOUNT = " + mountingText(d, words));
}

std::string sectionHeader() {
    std::string line;
    for (int s = 1; s <= kSheetSections; ++s)
        line += blanks(5) + "SECTION" + standardForm(static_cast<float>(s));
    return line;
}

// Each diameter as the first 7 characters of its number text, printed again as a number.
std::string taperDiameterLine(const Design& d) {
    std::string line;
    for (int s = 1; s <= sectionCountOf(d); ++s) {
        const double cut = readNumber(numberText(d.taperDiameter[s]).substr(0, 7));
        line += padded(blanks(4) + standardForm(static_cast<float>(cut)), kSectionColumn);
    }
    return line;
}

// One element's section lengths, each cell's first 8 characters right-aligned in 12.
std::string sectionLengthLine(const Design& d, int k) {
    std::string line;
    for (int s = 0; s < sectionCountOf(d); ++s) {
        const std::string cell = d.taperSchedule[s][k].substr(0, 8);
        // Each cell is cut to 8 characters first, so the padding is never less than 4 blanks.
        line += blanks(12 - static_cast<int>(cell.size())) + cell + blanks(3);
    }
    return line;
}

void addTaperTables(std::vector<std::string>& sheet, const Design& d, const UnitWords& words) {
    sheet.push_back(blanks(25) + " TAPERED ELEMENT DIAMETERS* ");
    sheet.push_back("");
    sheet.push_back(sectionHeader());
    sheet.push_back(taperDiameterLine(d));
    sheet.insert(sheet.end(), {"", rule(), ""});
    sheet.push_back(blanks(17) + " TAPERED 1/2-ELEMENT SECTION LENGTHS (" + words.taperSection +
                    ")");
    sheet.push_back("");
    sheet.push_back(sectionHeader());
    // Each element gets its name on one line and its section lengths under the section header on
    // the next.
    for (int k = 1; k <= elementCountOf(d); ++k) {
        sheet.push_back(blanks(5) + sheetElementName(k));
        sheet.push_back(sectionLengthLine(d, k));
    }
    sheet.push_back(rule());
}

}  // namespace

std::string sheetElementName(int element) {
    if (element == 1) return "Refl.     ";
    if (element == 2) return "Dr. Elem. ";
    // Directors are counted from element 3, so element 5 is director 3.
    return "Dir." + standardForm(static_cast<float>(element - 2)) + blanks(4);
}

std::vector<std::string> dimensionsSheet(const Design& design,
                                         const std::optional<Results>& results,
                                         const SheetSettings& settings) {
    const UnitWords& words = settings.feet ? kFeetWords : kMetricWords;
    std::vector<std::string> sheet;
    sheet.push_back(titleLine(design, settings.fileName));
    addCompensationLines(sheet, design.compensationState);
    sheet.push_back(rule());
    sheet.push_back(blanks(7) + "ELEMENT" + blanks(8) + " LENGTH" + blanks(7) + " DIAMETER*" +
                    blanks(4) + " SPACING" + blanks(7) + "POSITION");
    sheet.push_back("");
    for (int k = 1; k <= elementCountOf(design); ++k)
        sheet.push_back(elementLine(design, k));
    if (design.foldedDipole != 0) {
        sheet.push_back(foldedDipoleLine(design, words));
        sheet.push_back("");
    }
    sheet.insert(sheet.end(), {rule(), ""});
    sheet.push_back(resultsLine(results));
    addBoomLines(sheet, design, settings, words);
    sheet.insert(sheet.end(), {rule(), ""});
    if (isTapered(design)) addTaperTables(sheet, design, words);
    sheet.push_back(blanks(12) + "* Diameters are in " + words.diameter + ". Other values are in " +
                    words.length + ".");
    return sheet;
}

}  // namespace tvx
