#include "frame/precise_figures_screen.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "corrections/taper_compensation.h"
#include "evaluation/analysis_step.h"
#include "evaluation/site_setting.h"
#include "frame/precise_comparison.h"
#include "frame/screen_restore.h"
#include "model/number_text.h"
#include "model/units.h"
#include "precise/resonance_search.h"
#include "screen/analyze_design.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

constexpr int kLabelEnd = 29;        // labels end here, their "=" in one column
constexpr int kDesignerColumn = 32;  // each model's values right-aligned in kValueWidth cells
constexpr int kPreciseColumn = 46;
constexpr int kUnitColumn = 58;
constexpr std::size_t kValueWidth = 10;
constexpr int kNoteRow = 21;
// Blank between the headings and the column titles: the row a terminal of 24 rows drops.
constexpr int kSpareRow = 4;

// What the screen says under the figures after R: the re-tune done, or why not.
struct RetuneNote {
    std::string text;
    bool failed = false;
};

// One model's figure in its column: "--" where the model has none.
std::string cell(std::string_view templ, std::optional<double> value) {
    std::string text = value ? fitField(formatNumber(templ, *value), kValueWidth) : "--";
    if (text.size() < kValueWidth) text.insert(0, kValueWidth - text.size(), ' ');
    return text;
}

struct FigureRow {
    std::string label;
    std::string designer;
    std::string precise;
    std::string unit;
};

template <class Pick>
FigureRow modelRow(std::string label, const ModelComparison& m, std::string_view templ, Pick pick,
                   std::string unit) {
    const auto of = [&](const std::optional<Results>& r) {
        return cell(templ, r ? pick(*r) : std::optional<double>());
    };
    return {std::move(label), of(m.designer), of(m.precise), std::move(unit)};
}

// The designer's resistance is the one a match was built for; the precise model's
// VSWR on it says how that match fares.
std::string ownResistanceLabel(const ModelComparison& m) {
    if (!m.designer) return "VSWR at the designer's R =";
    std::string r = formatNumber("#####.#", m.designer->feedResistance);
    r.erase(0, r.find_first_not_of(' '));
    return "VSWR at " + r + " Ohms =";
}

std::string resonanceCell(const ModelComparison& m) {
    if (!m.precise) return cell("", std::nullopt);
    if (!m.zeroReactance)
        return "none within ±" + numberText(float(precise::kResonanceSpan * 100)).substr(1) + " %";
    return cell("####.####", *m.zeroReactance);
}

std::array<FigureRow, 7> figureRows(const ModelComparison& m) {
    const auto gain = [](const Results& r) { return std::optional<double>(r.forwardGain); };
    const auto ratio = [](const Results& r) { return std::optional<double>(r.frontToBack); };
    const auto resistance = [](const Results& r) {
        return std::optional<double>(r.feedResistance);
    };
    const auto reactance = [](const Results& r) { return std::optional<double>(r.feedReactance); };
    const double own = m.designer ? double(m.designer->feedResistance) : 0;
    const auto on50 = [](const Results& r) { return vswrOn(r, 50); };
    const auto onOwn = [&](const Results& r) { return vswrOn(r, own); };
    const std::string resonance = resonanceCell(m);
    return {{
        modelRow("FORWARD GAIN =", m, "####.##", gain, "dBi"),
        modelRow("F to B RATIO =", m, "####.##", ratio, "dB"),
        modelRow("FEED RESISTANCE =", m, "#####.##", resistance, "Ohms"),
        modelRow("FEED REACTANCE =", m, "#####.##", reactance, "Ohms"),
        modelRow("VSWR at 50 Ohms =", m, "####.##", on50, ""),
        modelRow(ownResistanceLabel(m), m, "####.##", onOwn, ""),
        {"RESONANT (X = 0) AT =", "", resonance, m.zeroReactance ? "MHz" : ""},
    }};
}

// The designer's figures of the design: the results record's while the designer's model
// made them, else those of a designer's analysis of a copy (the precise model is on).
std::optional<Results> designerFigures(const Tvx& tvx) {
    if (tvx.model.model == AnalysisModel::designer)
        return tvx.state.resultsCurrent ? std::optional<Results>(tvx.results) : std::nullopt;
    Design copy = tvx.design;
    AnalysisArrays arrays;
    Results results;
    const AnalysisSettings settings{0, tvx.state.pi};
    if (analyseInOwnUnits(copy, tvx.state.unitsFeet != 0, settings, arrays, results) !=
        AnalysisOutcome::analysed)
        return std::nullopt;
    return results;
}

void drawHeadings(Painter paint, const Design& design) {
    const ColourRoles& c = paint.colours;
    drawMainFrame(paint);
    useColour(paint, c.titleColor);
    centreText(paint, 2, "The precise model beside the designer's");
    useColour(paint, c.promptColor);
    centreText(
        paint, 3,
        "Moment-method solution of the design's wires at" + numberText(design.frequency) + " MHz");
    printIn(paint, c.promptColor, 5, kDesignerColumn + 1, "DESIGNER");
    printIn(paint, c.promptColor, 5, kPreciseColumn + 2, "PRECISE");
}

void drawFigures(Painter paint, const ModelComparison& m) {
    const ColourRoles& c = paint.colours;
    int row = 7;
    for (const FigureRow& f : figureRows(m)) {
        printIn(paint, c.textColor, row, kLabelEnd + 1 - static_cast<int>(f.label.size()), f.label);
        printIn(paint, c.dataColor, row, kDesignerColumn, f.designer);
        printIn(paint, c.dataColor, row, kPreciseColumn, f.precise);
        if (!f.unit.empty()) printIn(paint, c.textColor, row, kUnitColumn, f.unit);
        row += 2;
    }
}

// In the manner of the designer's "CANNOT ANALYSE": a heading and what is wrong.
void drawCannotSolve(Painter paint, const std::string& cause) {
    useColour(paint, paint.colours.promptColor);
    centreText(paint, kNoteRow, "CANNOT SOLVE");
    useColour(paint, paint.colours.titleColor);
    centreText(paint, kNoteRow + 1, "The precise model cannot solve this design:");
    centreText(paint, kNoteRow + 2, cause + ".");
}

// The new length stored as if typed on the fed element's field: the taper re-fitted,
// the form redrawn, the design analysed again and marked changed.
void storeFedLength(Tvx& tvx, float length) {
    tvx.design.elementLength[2] = length;
    tvx.state.unsavedChanges = true;
    tvx.commands.warningDeclined = false;
    if (tvx.design.compensationState > 1) fitTaperTips(tvx.design, tvx.state);
    // The main screen comes back with the new form; its old figures are not this design's.
    tvx.state.resultsCurrent = false;
    restoreAfterAction(tvx);
    analyzeDesign(tvx);
}

RetuneNote retune(Tvx& tvx) {
    const bool feet = tvx.state.unitsFeet != 0;
    const precise::FedRetune r = precise::retuneFedElement(tvx.design, feet);
    if (!r.tuned) return {"No re-tune: " + std::string(r.cause), true};
    const float before = tvx.design.elementLength[2];
    storeFedLength(tvx, r.length);
    const std::string unit = feet ? " Ft." : " m";
    return {"Fed element re-tuned to X = 0:" + numberText(tvx.design.elementLength[2]) + unit +
                " (was" + numberText(before) + unit + ")",
            false};
}

// The beam at the model setting's height over its ground (F8): two lines under the
// figures, the re-tune note moving below them.
void drawOverGround(Painter paint, const Design& design, const ProgramState& state,
                    const ModelSetting& m) {
    const precise::SiteFigures f = siteFiguresOf(design, state.unitsFeet != 0, m);
    const bool feet = state.unitsFeet != 0;
    const double height = feet ? m.heightMetres / kMetresPerFoot : m.heightMetres;
    const auto trimmed = [](std::string text) {
        return text.erase(0, text.find_first_not_of(' '));
    };
    const std::string where = "Over " + std::string(groundName(m.ground)) + " ground at " +
                              trimmed(formatNumber("####.##", height)) + (feet ? " ft" : " m") +
                              ":";
    if (f.status != precise::Status::solved) {
        useColour(paint, paint.colours.titleColor);
        centreText(paint, kNoteRow, where + " the precise model cannot solve the beam");
        centreText(paint, kNoteRow + 1, std::string(f.cause) + ".");
        return;
    }
    useColour(paint, paint.colours.textColor);
    centreText(paint, kNoteRow,
               where + " take-off " + trimmed(formatNumber("##.#", f.lobe.takeOff)) + "°, gain " +
                   trimmed(formatNumber("###.##", f.lobe.gain)) + " dBi");
    const precise::Complex z = f.feedImpedance[0];
    centreText(paint, kNoteRow + 1,
               "Elevation beamwidth " + trimmed(formatNumber("##.#", f.lobe.beamwidth)) +
                   "°, F/B " + trimmed(formatNumber("###.##", f.lobe.frontToBack)) + " dB, feed " +
                   trimmed(formatNumber("####.#", z.real())) + (z.imag() < 0 ? " -j" : " +j") +
                   trimmed(formatNumber("####.#", std::abs(z.imag()))) + " Ohms");
}

void drawPreciseFigures(Tvx& tvx, const ModelComparison& comparison, const RetuneNote& note) {
    TextScreen& screen = screenOf(tvx);
    drawHeadings(tvx, tvx.design);
    drawFigures(tvx, comparison);
    const bool overGround = comparison.precise && tvx::overGround(tvx.model);
    if (overGround) drawOverGround(tvx, tvx.design, tvx.state, tvx.model);
    if (!comparison.precise) {
        drawCannotSolve(tvx, comparison.preciseCause);
    } else if (!note.text.empty()) {
        useColour(tvx, note.failed ? tvx.colours.titleColor : tvx.colours.promptColor);
        centreText(tvx, overGround ? kNoteRow + 2 : kNoteRow, note.text);
    }
    if (comparison.precise)
        printIn(tvx, tvx.colours.promptColor, 25, 6, " R: Re-tune fed element ");
    printIn(tvx, tvx.colours.promptColor, 25, 65, " Esc: Exit ");
    screen.markSpareRow(kSpareRow);
    screen.showCursor(false);
}

}  // namespace

CommandResult preciseFiguresCommand(Tvx& tvx) {
    RetuneNote note;
    for (;;) {
        const std::optional<Results> designer = designerFigures(tvx);
        const ModelComparison comparison =
            compareModels(tvx.design, tvx.state.unitsFeet != 0, designer ? &*designer : nullptr);
        drawPreciseFigures(tvx, comparison, note);
        if (readMenuKey(*tvx.console.keyboard, false) != "R" || !comparison.precise)
            return restoreAfterAction(tvx);
        note = retune(tvx);
    }
}

}  // namespace tvx
