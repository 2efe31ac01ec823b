/*
 * Builds the text of a design file and writes it to disk. designFileText converts a copy of the
 * design to metric when the program holds feet. It then emits every item on its own CR LF line, in
 * the order readDesignFile reads them back. writeDesignFile hands that text to
 * replaceFileAtomically under name + ".ANT".
 */
#include "files/design_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/director_count.h"
#include "model/number_text.h"
#include "model/units.h"
#include "platform/atomic_file.h"
#include "platform/text_lines.h"

namespace tvx {

namespace {

// Only one trailing comma is removed. The reader already ends a text at its first comma.
std::string withoutTrailingComma(std::string text) {
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

}  // namespace

std::string designFileText(const Design& design, bool unitsFeet) {
    // Works on a copy so that the caller's design keeps its units.
    Design d = design;
    if (unitsFeet) convertToMetric(d);
    const int directors = directorCount(d);
    // Counts the reflector and fed element with the directors. For example, 3 directors give n = 5
    // diameters and 5 lengths but only 3 spacings.
    const int n = directors + 2;
    std::string text;
    auto line = [&](const std::string& item) { text += item + "\r\n"; };
    auto number = [&](float v) { line(standardForm(v)); };
    number(d.frequency);
    number(static_cast<float>(directors));
    for (int i = 1; i <= n; ++i)
        number(d.elementDiameter[i]);
    for (int i = 1; i <= n; ++i)
        number(d.elementLength[i]);
    for (int i = 1; i <= directors; ++i)
        number(d.directorSpacing[i]);
    number(d.elementPosition[2]);
    number(d.foldedDipole);
    number(d.foldSeparation);
    number(d.boomCompensation);
    // The reader looks for these five lines only when the compensation is nonzero, so they are
    // written under the same condition.
    if (d.boomCompensation != 0) {
        number(0);  // reserved
        number(d.plateWidth);
        number(d.plateLength);
        number(d.throughBoom);
        number(d.boomSize);
    }
    // Clamps the count to 0..5 before it is written, so the count always matches the data that
    // follows. For example, 7 writes 5 with five diameters and five schedule rows; a negative
    // count writes 0 and no taper data.
    const int sections = d.taperSectionCount < 0 ? 0 : std::min<int>(d.taperSectionCount, 5);
    number(static_cast<float>(sections));
    if (sections != 0) {
        for (int s = 1; s <= sections; ++s)
            number(d.taperDiameter[s]);
        // Schedule rows count from 0, while taper diameters count from 1.
        for (int s = 0; s < sections; ++s)
            for (int e = 1; e <= n; ++e)
                line(withoutTrailingComma(d.taperSchedule[s][e]));
    }
    return text;
}

bool writeDesignFile(const std::filesystem::path& folder, const std::string& name,
                     const Design& design, bool unitsFeet) {
    return replaceFileAtomically(folder / (name + ".ANT"), designFileText(design, unitsFeet));
}

}  // namespace tvx
