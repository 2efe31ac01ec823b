// The first entry pass: the fields of a new design asked one after the other, with
// stepping back by Tab, until the design is complete and analysed.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "frame/field_entry.h"
#include "frame/form_fields.h"
#include "frame/form_phases.h"
#include "model/number_text.h"
#include "platform/keyboard.h"
#include "screen/analyze_design.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

// A form position that names a field. Equality lets the pass compare fields with each other and
// with the kComplete and kHandedOver sentinels, which sit at positions no field uses.
struct Field {
    int row;
    int column;
    friend bool operator==(const Field&, const Field&) = default;
};

// Rows 4 to 7 hold the top fields in the value column. The count and the diameter share row 8.
constexpr Field kFrequency{4, kRightColumn};
constexpr Field kReflectorLength{5, kRightColumn};
constexpr Field kFedLength{6, kRightColumn};
constexpr Field kReflectorSpacing{7, kRightColumn};
constexpr Field kCount{kCountRow, kLeftColumn};
constexpr Field kDiameter{kCountRow, kRightColumn};
// Not a field: the pass is over, or the same-diameter question comes next.
constexpr Field kComplete{0, 0};
// Not a field: a service ended the pass; end_ says how the form goes on.
constexpr Field kHandedOver{-1, -1};
// Column 4 of the count row is where the same-diameter question is printed. ask() treats this
// position as that question, not as an input field.
constexpr Field kQuestion{kCountRow, 4};

// Director d's spacing sits in the left column of row 8 + d; for example, director 3 gives row 11,
// column 17.
Field spacingOf(int director) {
    return {directorRow(director), kLeftColumn};
}
Field lengthOf(int director) {
    return {directorRow(director), kRightColumn};
}

// Asks the fields of a new design one at a time. Each handler returns the next field, and run()
// loops until kComplete or until a command or service ends the pass. end_ is read only when the
// pass ends early.
class FirstPass {
  public:
    FirstPass(Tvx& tvx, const FormServices& services) : tvx_(tvx), services_(services) {}

    PhaseEnd run();

  private:
    // Automatic design with option "D": only the frequency and the director count are asked, and
    // defaultDimensions supplies the rest.
    bool autoArmed() const {
        return tvx_.commands.autoMode && tvx_.commands.autoOption == "D" &&
               !tvx_.state.dimensionsGiven;
    }
    // Automatic mode with dimensions given: director 1 is asked, the others follow.
    bool autoFilling() const { return tvx_.commands.autoMode && !autoArmed(); }
    bool tapered() const { return tvx_.commands.taperedEntry; }
    // Field rows start at 4, so a row of 0 means no step-back is in progress.
    bool steppedBack() const { return tvx_.form.stepBackRow != 0; }
    int directors() const { return directorCountOf(tvx_.design); }

    Field afterFrequency() const;
    Field afterReflectorSpacing() const;
    Field afterCount();
    Field afterDiameters();
    Field afterSpacing(int director);
    Field afterLength(int director);
    Field previousOf(Field field) const;
    Field handOver(CommandResult result);

    // Opens one field; returns the field to go to next, or nothing when a command
    // ended the pass (end_ tells how).
    std::optional<Field> ask(Field field);
    std::optional<Field> accept(Field field);
    Field stepBack(Field field);
    void clearStepBack();
    void askSameDiameter();
    bool diameterRefused(float value) const;
    void blankRowsAfterCount(int oldCount);

    Tvx& tvx_;
    const FormServices& services_;
    PhaseEnd end_ = PhaseEnd::editMode;
};

// Tapered entry skips the two element lengths, which come from the taper schedule, and goes to the
// reflector spacing.
Field FirstPass::afterFrequency() const {
    if (autoArmed()) return kQuestion;
    return tapered() ? kReflectorSpacing : kReflectorLength;
}

Field FirstPass::afterReflectorSpacing() const {
    return kQuestion;
}

// Diameters are asked only when compensationState is 0 and entry is not tapered. The first element
// asked is the reflector, and a common diameter gets a blank four-space prefix instead of "Rfl ".
Field FirstPass::afterCount() {
    if (tvx_.design.compensationState != 0 || tapered()) return afterDiameters();
    tvx_.state.diameterElement = 1;
    tvx_.form.diameterPrefix = tvx_.form.sameDiameter == Answer::yes ? "    " : elementPrefix(1);
    return kDiameter;
}

// The automatic design and the tapered set-up finish the design themselves.
Field FirstPass::handOver(CommandResult result) {
    end_ = phaseAfterCommand(tvx_.state, result);
    return kHandedOver;
}

// With no directors and tapered entry, afterSpacing(0) goes straight to the taper set-up, because
// 0 is not below the count of 0. Without defaultDimensions, the automatic design completes with
// the values it has.
Field FirstPass::afterDiameters() {
    if (autoArmed()) {
        if (services_.defaultDimensions) return handOver(services_.defaultDimensions(tvx_));
        return kComplete;
    }
    if (directors() == 0 && !tapered()) return kComplete;
    if (directors() == 0) return afterSpacing(0);
    return spacingOf(1);
}

// A reopenField result from the taper set-up completes the pass, so run() analyses; any other
// result hands over. Tapered entry without the service falls back to asking the lengths from
// director 1.
Field FirstPass::afterSpacing(int director) {
    if (autoFilling() && director == 1) return lengthOf(1);
    if (director < directors()) return spacingOf(director + 1);
    // Tapered elements: every length comes from the taper schedule, the directors' as
    // well as the reflector's and the fed element's, which the pass did not ask.
    if (tapered() && services_.askTaperSections) {
        const CommandResult result = services_.askTaperSections(tvx_);
        return result == CommandResult::reopenField ? kComplete : handOver(result);
    }
    return directors() == 0 ? kComplete : lengthOf(1);
}

// In automatic filling, storing director 1's length triggers autoFill for the other directors and
// completes the pass.
Field FirstPass::afterLength(int director) {
    if (autoFilling() && director == 1) {
        if (services_.autoFill) services_.autoFill(tvx_);
        return kComplete;
    }
    return director < directors() ? lengthOf(director + 1) : kComplete;
}

// Gives the field that Tab goes back to. It mirrors the forward order, including the skips of
// tapered and automatic entry. The diameter field and director 1's spacing both go back to the
// count. Otherwise Tab goes to the row above in the same column; for example, director 3's spacing
// on row 11 goes back to row 10.
Field FirstPass::previousOf(Field field) const {
    if (field == kReflectorLength) return kFrequency;
    if (field == kFedLength) return kReflectorLength;
    if (field == kReflectorSpacing) return tapered() ? kFrequency : kFedLength;
    if (field == kCount) return autoArmed() ? kFrequency : kReflectorSpacing;
    if (field == kDiameter || field == spacingOf(1)) return kCount;
    if (field == lengthOf(1)) return autoFilling() ? spacingOf(1) : spacingOf(directors());
    return {field.row - 1, field.column};
}

// Zeroes all three step-back values together and then redraws the key help.
void FirstPass::clearStepBack() {
    FormState& form = tvx_.form;
    form.stepBackRow = form.stepBackOrigin = form.stepBackColumn = 0;
    drawKeyHelp(tvx_);
}

// Only the first Tab records the origin, so a run of Tabs remembers where it started while
// stepBackRow follows the current field.
Field FirstPass::stepBack(Field field) {
    FormState& form = tvx_.form;
    if (!steppedBack()) {
        form.stepBackOrigin = field.row;
        form.stepBackColumn = field.column;
    }
    form.stepBackRow = field.row;
    removeRangeHint(tvx_);
    // The whole field as it was highlighted (showValue's 9 cells), not just its 8
    // characters, or its last cell stays highlighted.
    useColour(tvx_, tvx_.colours.dataColor);
    showValue(tvx_, field.row, field.column, 0);
    return previousOf(field);
}

// Waits until Y or N is pressed, in either case, and ignores keys that arrive as longer strings.
// It then blanks the prompt with 43 spaces in textColor.
void FirstPass::askSameDiameter() {
    printIn(tvx_, tvx_.colours.titleColor, kCountRow, 4, "Will all elements be the same diam.? ");
    useColour(tvx_, tvx_.colours.promptColor);
    screenOf(tvx_).print("<Y/N> ");
    for (;;) {
        std::string key = tvx_.console.keyboard->pollKey();
        if (key.size() != 1) continue;
        const char answer = char(std::toupper(static_cast<unsigned char>(key[0])));
        if (answer == 'Y' || answer == 'N') {
            tvx_.form.sameDiameter = answer == 'Y' ? Answer::yes : Answer::no;
            break;
        }
    }
    printIn(tvx_, tvx_.colours.textColor, kCountRow, 4, std::string(43, ' '));
}

// Only applies to a folded dipole. With a common diameter the check applies whenever automatic
// mode is off; otherwise it applies only to element 2, the fed element. For example, a separation
// of 2 refuses any value above 0.932.
bool FirstPass::diameterRefused(float value) const {
    if (tvx_.design.foldedDipole == 0) return false;
    const bool common = tvx_.form.sameDiameter == Answer::yes;
    const bool fedElement = common ? !tvx_.commands.autoMode : tvx_.state.diameterElement == 2;
    return fedElement && double(value) > 0.466 * double(tvx_.design.foldSeparation);
}

// Blanks 40 cells from column 4, from the row after the new last director down to row 22. It runs
// only when a revisited count changed; for example, going from 5 to 3 directors clears rows 12 to
// 22.
void FirstPass::blankRowsAfterCount(int oldCount) {
    if (!steppedBack() || directors() == oldCount) return;
    useColour(tvx_, tvx_.colours.textColor);
    for (int row = directorRow(directors() + 1); row <= 22; ++row)
        screenOf(tvx_).printAt(row, 4, std::string(40, ' '));
}

// Stores the entered value, chooses the next field, redraws the accepted value and ends a
// step-back that has returned to its origin.
std::optional<Field> FirstPass::accept(Field field) {
    Design& design = tvx_.design;
    const float value = tvx_.form.fieldValue;
    Field next = kComplete;
    if (field == kDiameter) {
        if (diameterRefused(value)) {
            screenOf(tvx_).beep();
            showFoldError(tvx_);
            // A refused diameter reopens the same field after the beep and the error.
            return field;
        }
        // elementCount is directors + 2, so the diameters fill element indices 1..last, and index
        // 0 is left alone.
        const int last = nearestInt(design.elementCount);
        if (tvx_.form.sameDiameter == Answer::yes) {
            std::fill(design.elementDiameter.begin() + 1, design.elementDiameter.begin() + last + 1,
                      value);
            next = afterDiameters();
        } else {
            storeValue(tvx_.design, tvx_.state, field.row, field.column, value);
            const int element = tvx_.state.diameterElement;
            // Each further element blanks the field's 7 cells and reopens it for the next element.
            // For example, 3 directors ask elements 1 to 5 in turn.
            if (element < last) {
                useColour(tvx_, tvx_.colours.dataColor);
                screenOf(tvx_).printAt(field.row, field.column, std::string(7, ' '));
                tvx_.state.diameterElement = element + 1;
                tvx_.form.diameterPrefix = elementPrefix(element + 1);
                next = kDiameter;
            } else {
                next = afterDiameters();
            }
        }
    } else if (field == kCount) {
        // The automatic design needs at least one director to generate from.
        if (autoArmed() && value < 1) return field;
        // Taken before storing, so blankRowsAfterCount can tell whether the count changed.
        const int oldCount = directors();
        storeValue(tvx_.design, tvx_.state, field.row, field.column, value);
        blankRowsAfterCount(oldCount);
        next = afterCount();
    } else {
        storeValue(tvx_.design, tvx_.state, field.row, field.column, value);
        if (field == kFrequency) next = afterFrequency();
        if (field == kReflectorLength) next = kFedLength;
        if (field == kFedLength) next = kReflectorSpacing;
        if (field == kReflectorSpacing) next = afterReflectorSpacing();
        if (field.row > kCountRow && field.column == kLeftColumn)
            next = afterSpacing(directorOfRow(field.row));
        if (field.row > kCountRow && field.column == kRightColumn)
            next = afterLength(directorOfRow(field.row));
    }
    // Skips the redraw while the diameter field moves to the next element. The field was just
    // blanked, and storedValue would now read the next element.
    if (!(field == kDiameter && next == kDiameter)) {
        useColour(tvx_, tvx_.colours.dataColor);
        showValue(tvx_, field.row, field.column,
                  storedValue(tvx_.design, tvx_.state, field.row, field.column));
    }
    // The step-back ends when the next field is the origin, or when the field just accepted lies
    // directly above the origin in its column. For example, after a Tab from row 11 to row 10,
    // accepting row 10 ends the step-back.
    if (steppedBack()) {
        const Field origin{tvx_.form.stepBackOrigin, tvx_.form.stepBackColumn};
        if (next == origin || (field.row == origin.row - 1 && field.column == origin.column))
            clearStepBack();
    }
    return next;
}

std::optional<Field> FirstPass::ask(Field field) {
    // The question is skipped once a count is stored, so revisits by Tab go straight to the count
    // field.
    if (field == kQuestion) {
        if (directors() == 0 && !tapered() && tvx_.design.compensationState != 2) askSameDiameter();
        return kCount;
    }
    setUpField(tvx_.form, tvx_.labels, tvx_.state, field.row, field.column);
    drawKeyHelp(tvx_);
    FormState& form = tvx_.form;
    // While stepping back, the field opens with its stored value, except the count in an automatic
    // design, which always starts at 0.
    const bool freshCount = field == kCount && autoArmed();
    form.fieldValue = steppedBack() && !freshCount
                          ? storedValue(tvx_.design, tvx_.state, field.row, field.column)
                          : 0;
    const FieldOutcome outcome = enterField(tvx_, services_);
    if (outcome.end == FieldEnd::accepted) return accept(field);
    if (outcome.end == FieldEnd::navigation) return stepBack(field);
    // Any other field end is a command, which ends the pass with the phase chosen by
    // phaseAfterCommand.
    end_ = phaseAfterCommand(tvx_.state, outcome.command);
    return std::nullopt;
}

// Marks the design as not ready and clears the step-back state before asking the frequency. A
// completed pass resets directorIndex and the step-back state, analyses the design and leaves the
// highlight on the frequency for edit mode.
PhaseEnd FirstPass::run() {
    tvx_.state.designReady = false;
    tvx_.form.stepBackRow = tvx_.form.stepBackOrigin = tvx_.form.stepBackColumn = 0;
    tvx_.form.rangeHintShown = false;
    Field field = kFrequency;
    while (field != kComplete) {
        const std::optional<Field> next = ask(field);
        if (!next || *next == kHandedOver) return end_;
        field = *next;
    }
    // Complete: analyse, then edit mode with the highlight on the frequency.
    tvx_.form.directorIndex = 1;
    tvx_.form.stepBackRow = tvx_.form.stepBackOrigin = tvx_.form.stepBackColumn = 0;
    analyzeDesign(tvx_);
    tvx_.state.designReady = true;
    if (tvx_.design.compensationState != 0) tvx_.state.unsavedChanges = true;
    tvx_.state.formRow = kFrequency.row;
    tvx_.state.formColumn = kFrequency.column;
    return PhaseEnd::editMode;
}

}  // namespace

// Each call builds a fresh FirstPass, so end_ starts as editMode every time.
PhaseEnd runFirstPass(Tvx& tvx, const FormServices& services) {
    return FirstPass(tvx, services).run();
}

}  // namespace tvx
