/*
 * Runs the tapered set-up as one sequence: a boxed prompt for the section count, proposed lengths
 * for a design that is not ready and is in compensation state 2, the schedule editor, then taper
 * compensation and a fresh analysis. Every false return leaves taperKey at Esc. taperSetUpComplete
 * is the test, used here after compensation, of whether the design holds what the analysis needs.
 */
#include "optimise/taper_set_up.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "corrections/taper_compensation.h"
#include "model/number_text.h"
#include "optimise/taper_schedule_editor.h"
#include "optimise/taper_schedule_rules.h"
#include "platform/keys.h"
#include "screen/analyze_design.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// Step 1 and 2: the box and its question.
void drawSectionBox(Painter paint, const ProgramState& state) {
    const ColourRoles& c = paint.colours;
    useColour(paint, c.borderColor);
    TextScreen& screen = paint.screen;
    screen.printAt(6, 20, "┌" + repeated("─", 40) + "┐");
    for (int row = 7; row <= 17; ++row)
        screen.printAt(row, 20, "│" + std::string(40, ' ') + "│");
    screen.printAt(18, 20, "└" + repeated("─", 40) + "┘");
    const std::string& name = state.fileName;
    // The name is right-aligned against a fixed column inside the top border; an empty name is
    // left out.
    if (!name.empty()) printIn(paint, c.dimColor, 6, 57 - int(name.size()), " " + name + " ");
    printIn(paint, c.promptColor, 6, 23, " Enter: Ok ");
    printIn(paint, c.promptColor, 18, 46, " Esc: Cancel ");
    printIn(paint, c.titleColor, 9, 27, "Enter how many tapered ");
    printIn(paint, c.titleColor, 10, 27, "sections in each 1/2 Element ");
    printIn(paint, c.textColor, 11, 37, "2 to 5");
}

// Steps 3 and 4: the count, asked until the rule takes it; nothing after Esc.
std::optional<int> askSectionCount(Painter paint, Keyboard& keyboard,
                                   CorrectionsState& corrections) {
    std::string text;
    for (;;) {
        const NumberEntry entry = numberEntry(paint, keyboard, text, 13, 11);
        // The key that ended each entry is stored, so after Esc taperKey holds Esc.
        corrections.taperKey = entry.key;
        if (entry.key == keys::Esc) return std::nullopt;
        // The typed text is kept, so an entry ended by a key other than Enter or Esc resumes with
        // it.
        text = entry.text;
        if (entry.key != keys::Enter) continue;
        if (const auto sections = taperSectionsFromText(entry.text)) return sections;
        // A refused count empties the field and asks again.
        text.clear();
    }
}

}  // namespace

bool askTaperSections(Tvx& tvx) {
    drawSectionBox(tvx, tvx.state);
    const std::optional<int> sections =
        askSectionCount(tvx, *tvx.console.keyboard, tvx.corrections);
    if (!sections) return false;
    Design& design = tvx.design;
    design.taperSectionCount = static_cast<std::int16_t>(*sections);
    if (!tvx.state.designReady && design.compensationState == 2)
        defaultTaperSchedule(design, tvx.state.unitsFeet != 0);
    // The editor's own result is not used: whether the schedule is filled decides, so Esc over a
    // schedule that was already filled still goes on to compensation.
    editTaperSchedule(tvx);
    if (!scheduleFilled(design)) {
        tvx.corrections.taperKey = keys::Esc;
        return false;
    }
    // Compensation runs before the completeness test, so a schedule that lacks diameters is still
    // compensated before the false return.
    compensateTaper(tvx.design, tvx.state);
    // A schedule left with Esc before every section had a diameter has nothing to
    // analyse yet.
    if (!taperSetUpComplete(design)) {
        tvx.corrections.taperKey = keys::Esc;
        return false;
    }
    reanalyze(tvx);
    return true;
}

bool taperSetUpComplete(const Design& design) {
    const int sections = design.taperSectionCount;
    if (sections < kMinTaperSections || sections > kMaxTaperSections) return false;
    if (!scheduleFilled(design)) return false;
    for (int s = 1; s <= sections; ++s)
        if (!(design.taperDiameter[s] > 0) || !std::isfinite(design.taperDiameter[s])) return false;
    const int elements = nearestInt(design.elementCount);
    if (elements < 2 || elements > kMaxElements) return false;
    // Only the diameter at index elementCount is checked.
    return design.elementDiameter[elements] > 0;
}

}  // namespace tvx
