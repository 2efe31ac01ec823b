// Whoever watches the designer's analyses: the screen shows each one, the command line
// nothing. The analysis step reports to it and never draws; a run of trials (an
// optimisation, a compensation) also asks it for the key that aborts the run.
#pragma once

#include <string>

#include "analysis/analysis_core.h"

namespace tvx {

class AnalysisObserver {
  public:
    // The engine is about to run.
    virtual void analysing() {}
    // The design is back in its own units; on `analysed` the results record is new.
    virtual void analysed(AnalysisOutcome /*outcome*/) {}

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
    virtual void trialDone() {}

  protected:
    RunObserver() = default;
    RunObserver(const RunObserver&) = default;
    RunObserver& operator=(const RunObserver&) = default;
    ~RunObserver() = default;
};

// Watches nothing: the command line's and the batch's analyses.
class Unobserved final : public RunObserver {};

}  // namespace tvx
