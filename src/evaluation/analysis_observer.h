// Whoever watches the designer's analyses: the screen shows each one, the command line
// nothing. The analysis step reports to it and never draws; a run of trials (an
// optimisation, a compensation) also asks it for the key that aborts the run.
#pragma once

#include <string>

#include "analysis/analysis_core.h"
#include "program/run_flags.h"

namespace tvx {

// What a watcher shows of an analysis, as the run that asked for it decides.
struct Showing {
    bool workingNotice = true;  // " Working! " while the engine runs
    bool figures = true;        // the results box's figures; false in a silent sweep
    // The array length, the bottom keys and the key help after the figures; false
    // while an optimisation runs (and while the bandwidth table is computed).
    bool wholeBox = true;
    // A design that cannot be analysed says so and waits for a key; an optimisation
    // goes on past such a trial, which counts as not better.
    bool stopOnFailure = true;
};

// What the program's run flags ask to be shown: the one place that reads them for it.
Showing showingOf(const RunFlags& run);

// A run's trial as its watcher shows it: the form's values after the trial, and the
// progress mark: the element whose mark turns (0: none), the column of element 1's
// mark and the face it turns to.
struct TrialProgress {
    bool formValues = false;
    bool mark = false;
    int markElement = 0;
    int markColumn = 0;
    bool markFace = false;
};

class AnalysisObserver {
  public:
    // The engine is about to run.
    virtual void analysing(const Showing& /*showing*/) {}
    // The design is back in its own units; on `analysed` the results record is new.
    virtual void analysed(AnalysisOutcome /*outcome*/, const Showing& /*showing*/) {}

  protected:
    AnalysisObserver() = default;
    AnalysisObserver(const AnalysisObserver&) = default;
    AnalysisObserver& operator=(const AnalysisObserver&) = default;
    ~AnalysisObserver() = default;
};

class RunObserver : public AnalysisObserver {
  public:
    // A key pressed since the last trial, or empty; Esc asks the run to stop.
    virtual std::string pendingKey() { return {}; }
    // A trial of the run is over (after analysed): the place to show its progress.
    virtual void trialDone(const TrialProgress& /*progress*/) {}

  protected:
    RunObserver() = default;
    RunObserver(const RunObserver&) = default;
    RunObserver& operator=(const RunObserver&) = default;
    ~RunObserver() = default;
};

// Watches nothing: the command line's and the batch's analyses.
class Unobserved final : public RunObserver {};

}  // namespace tvx
