/*
 * Reports analyses and trial progress to the designer's screen as a RunObserver. An analysed
 * design's results box is drawn at once through the results-box functions, unless the presenter is
 * run-paced. In that case the results and colours are copied, and figuresDrawing_ is handed to the
 * screen to draw on its next use. Progress marks collect in marks_ and are drawn together by
 * markDrawing_, which then empties the list. RunPresenterScope installs one run-paced presenter in
 * the console for its lifetime, and reanalyze reports to it while it stands.
 */
#include "screen/analysis_presenter.h"

#include <algorithm>

#include "model/number_text.h"
#include "platform/keyboard.h"
#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

// The gain and the ratio print in their eight columns (a wider figure prints in full):
// only then does the next trial's box cover every cell of this one's.
bool figuresFitTheirFields(const Results& r) {
    // The bounds let through only values that fit their field, so 10000 or -1000 fails and that
    // trial's box is drawn at once rather than deferred.
    const auto fits = [](float value) { return value > -999.99f && value < 9999.99f; };
    return fits(r.forwardGain) && fits(r.frontToBack);
}

}  // namespace

AnalysisPresenter::AnalysisPresenter(Tvx& tvx, Pace pace)
    : tvx_(tvx),
      pace_(pace),
      figuresDrawing_([this](TextScreen& screen) {
          // The lambda reads the copies when the screen draws, not when it was deferred, so a
          // later deferFigures before then changes what is drawn.
          const BoxPen pen{screen, figuresText_, figuresData_, figuresBackground_};
          drawImpedanceLines(pen, &figures_);
          drawGainAndRatio(pen, &figures_);
      }),
      markDrawing_([this](TextScreen& screen) {
          // Every mark moved since the last drawing goes to row 20 in its own column, in the order
          // the marks moved.
          for (int i = 0; i < markCount_; ++i) {
              screen.setForeground(marks_[i].colour);
              screen.locate(20, marks_[i].column);
              screen.putCode(marks_[i].code);
          }
          // Emptying the list here starts a new batch for the next trials.
          markCount_ = 0;
      }) {}

bool AnalysisPresenter::drawing() const {
    // Nothing is drawn unless the console has both a screen and a keyboard.
    return tvx_.console.screen && tvx_.console.keyboard;
}

void AnalysisPresenter::analysing(const Showing& showing) {
    if (drawing() && showing.workingNotice) showWorkingNotice(tvx_);
}

void AnalysisPresenter::analysed(AnalysisOutcome outcome, const Showing& showing) {
    if (!drawing()) return;
    switch (outcome) {
        case AnalysisOutcome::analysed:
            // A trial of a run shows only its figures: they may wait for the screen's
            // next use (see Pace::run).
            if (pace_ == Pace::run && showing.figures && !showing.wholeBox &&
                figuresFitTheirFields(tvx_.results)) {
                deferFigures();
                return;
            }
            // The box is drawn at once when the whole box is wanted, when a figure overflows its
            // field, or when the presenter is not run-paced.
            showImpedance(tvx_, showing);
            showResults(tvx_, showing);
            if (showing.wholeBox) refreshAfterAnalysis(tvx_);
            return;
        case AnalysisOutcome::inputError:
            // The beep comes before the message, which waits for a key.
            tvx_.console.screen->beep();
            showFoldError(tvx_);
            break;
        case AnalysisOutcome::notAnalysable:
            if (showing.stopOnFailure) showNotAnalysable(tvx_);
            break;
    }
    // The results box no longer shows figures of a design that is gone (an optimisation
    // puts back the last design it could analyse, and its results, itself).
    if (showing.stopOnFailure) {
        // These draw figures only while the results are marked current; otherwise they draw the
        // not-analysed dashes.
        showImpedance(tvx_, showing);
        showResults(tvx_, showing);
    }
}

void AnalysisPresenter::deferFigures() {
    // The colour roles are copied along with the results, so the deferred box uses the colours in
    // force at this trial.
    const ColourRoles& colours = tvx_.colours;
    figuresText_ = colours.textColor;
    figuresData_ = colours.dataColor;
    figuresBackground_ = colours.backgroundColor;
    figures_ = tvx_.results;
    figuresDrawing_.deferOn(*tvx_.console.screen);
}

std::string AnalysisPresenter::pendingKey() {
    // With no keyboard there is never a pending key, and an empty string is returned.
    return tvx_.console.keyboard ? tvx_.console.keyboard->pendingKey() : std::string();
}

void AnalysisPresenter::trialDone(const TrialProgress& progress) {
    if (progress.formValues && tvx_.console.showFormValues) tvx_.console.showFormValues(tvx_);
    if (progress.mark) moveProgressMark(progress);
}

void AnalysisPresenter::moveProgressMark(const TrialProgress& progress) {
    TextScreen* screen = tvx_.console.screen;
    if (!screen) return;
    const int element = progress.markElement;
    // Element 0, or one beyond the design's element count (element 6 of 5), moves no mark; only
    // the text colour is set.
    if (element == 0 || float(element) > tvx_.design.elementCount) {
        screen->setForeground(tvx_.colours.textColor);
        return;
    }
    // The column is markColumn - 1 + element, so markColumn 10 and element 3 put the mark in
    // column 12; a face mark uses code 2 and any other uses code 1.
    const Mark mark{progress.markColumn - 1 + element, tvx_.colours.textColor,
                    static_cast<std::uint8_t>(progress.markFace ? 2 : 1)};
    const auto end = marks_.begin() + markCount_;
    // A column that already has a pending mark loses its old entry. rotate moves that entry to the
    // end and the count drops, so the new mark is stored last and the list stays in the order of
    // the moves.
    const auto same =
        std::find_if(marks_.begin(), end, [&](const Mark& m) { return m.column == mark.column; });
    if (same != end) {
        std::rotate(same, same + 1, end);
        --markCount_;
    } else if (markCount_ == int(marks_.size())) {
        // When every slot already holds a mark, the screen is settled before the new one is
        // stored.
        screen->settle();
    }
    marks_[markCount_++] = mark;
    markDrawing_.deferOn(*screen);
    // Outside a run, settling right after deferring shows the mark at once.
    if (pace_ != Pace::run) screen->settle();
}

RunPresenterScope::RunPresenterScope(Tvx& tvx) : tvx_(tvx) {
    // A scope installs nothing when a run presenter is present already, so the outer presenter
    // stays in charge; it also installs nothing when the screen or the keyboard is missing.
    if (tvx.console.run != nullptr || !tvx.console.screen || !tvx.console.keyboard) return;
    presenter_ = std::make_unique<AnalysisPresenter>(tvx, AnalysisPresenter::Pace::run);
    tvx.console.run = presenter_.get();
}

RunPresenterScope::~RunPresenterScope() {
    // Only a scope that installed its own presenter clears the console's pointer, so an inner
    // scope leaves the outer presenter in place.
    if (presenter_) tvx_.console.run = nullptr;
}

}  // namespace tvx
