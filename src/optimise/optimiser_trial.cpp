/*
 * Wraps every optimiser trial around reanalyze. runAnalysis counts analyses, enforces the run
 * bound and passes keys through judgeKey, which leaves lastKey either Esc or empty. stepValue and
 * takePendingKey build on runAnalysis, and abortRequested only tests lastKey. startRunCount has to
 * be called when each run starts; otherwise the bound is measured from an earlier run.
 */
#include "optimise/optimiser_trial.h"

#include "platform/keyboard.h"
#include "platform/keys.h"
#include "screen/analyze_design.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

// The key just read, judged for the run.
void judgeKey(Tvx& tvx) {
    std::string& key = tvx.run.lastKey;
    if (key == keys::Esc) tvx.optimiser.abortHeld = true;
    if (key == " " && tvx.console.screen) viewChangesToggle(tvx, tvx.run.viewChanges, key);
    // abortHeld makes Esc sticky: once it is set, every later judgement rewrites lastKey to Esc,
    // even after a blank was read.
    if (tvx.optimiser.abortHeld)
        key = keys::Esc;
    else if (key != keys::Esc)
        key.clear();
}

}  // namespace

bool runAnalysis(Tvx& tvx) {
    const AnalysisOutcome outcome = reanalyze(tvx);
    OptimiserState& opt = tvx.optimiser;
    ++opt.analysisCount;
    // The bound sets abortHeld before judgeKey runs, so the analysis that reaches the bound
    // already reports Esc.
    if (opt.analysisCount - opt.runStartCount >= kRunAnalysisBound) opt.abortHeld = true;
    judgeKey(tvx);
    return outcome == AnalysisOutcome::analysed;
}

void takePendingKey(Tvx& tvx) {
    if (!tvx.run.lastKey.empty()) return;
    if (tvx.console.keyboard) tvx.run.lastKey = tvx.console.keyboard->pendingKey();
    judgeKey(tvx);
}

bool stepValue(Tvx& tvx, float& value, double change) {
    const float before = value;
    // The positions are saved whole so that they can be put back together with the value when the
    // analysis fails.
    const ElementArray positions = tvx.design.elementPosition;
    const bool resultsCurrent = tvx.state.resultsCurrent;
    value = static_cast<float>(double(value) + change);
    if (runAnalysis(tvx)) return true;
    // The design as it was, with the results of its analysis, which still stand.
    value = before;
    tvx.design.elementPosition = positions;
    tvx.state.resultsCurrent = resultsCurrent;
    return false;
}

void startRunCount(Tvx& tvx) {
    tvx.optimiser.runStartCount = tvx.optimiser.analysisCount;
}

bool abortRequested(const Tvx& tvx) {
    return tvx.run.lastKey == keys::Esc;
}

}  // namespace tvx
