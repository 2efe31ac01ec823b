// One trial of an optimiser: a value changed, the design re-analysed through
// reanalyze, and the key found pending judged for the whole run.
//
// Keys during a run: Esc aborts and stays the run's lastKey until the run ends (see
// OptimiserState::abortHeld); the blank switches viewChanges; every other key is
// dropped. A trial the analysis cannot compute (a design outside its range) counts as
// not better: the changed value and the positions go back to those of the last good
// analysis, whose results still stand.
#pragma once

#include <cstdint>

#include "program/tvx.h"

namespace tvx {

// reanalyze with the run's key handling; true when the design was analysed.
bool runAnalysis(Tvx& tvx);
// Takes a pending key into lastKey without an analysis, when lastKey is empty.
void takePendingKey(Tvx& tvx);
// value + change, then runAnalysis; the value is put back when the analysis failed.
bool stepValue(Tvx& tvx, float& value, double change);
// The user asked to abort (lastKey is Esc), or the run reached kRunAnalysisBound.
bool abortRequested(const Tvx& tvx);
// Marks the start of a run: its analyses are counted from here for kRunAnalysisBound.
void startRunCount(Tvx& tvx);

// A loop of the optimisers that has no bound of its own ends, as it ends normally, once
// this many analyses have been made since it began. No normal run comes near it.
inline constexpr std::uint64_t kLoopAnalysisBound = 10000;

// The loops are bounded one by one, but they nest (a pass of raiseFrontToBack resonates
// the fed element, and up to 200 passes run), so a design far outside what the searches
// expect could keep a run going for millions of analyses. A run that reaches this many
// analyses ends as if Esc had been pressed: the fed element is brought to resonance and
// the ending runs. The longest normal runs (17 elements, Best gain/pattern with the Wide
// bandwidth stage) take under 40,000.
inline constexpr std::uint64_t kRunAnalysisBound = 250000;

class LoopBound {
  public:
    explicit LoopBound(const Tvx& tvx) : start_(tvx.optimiser.analysisCount) {}
    bool reached(const Tvx& tvx) const {
        return tvx.optimiser.analysisCount - start_ >= kLoopAnalysisBound;
    }

  private:
    std::uint64_t start_;
};

}  // namespace tvx
