// An optimisation run on the in-memory screen: the designer's records with a design
// analysed, and a keyboard that can press a key in the middle of a run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "model/units.h"
#include "optimise/optimiser_rules.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/analyze_design.h"
#include "screen/results_box.h"
#include "screen/screen_toolkit.h"
#include "support/screen_checks.h"

namespace tvx::testing {

// Menu keys come from the script as usual. The optimisers' pending-key reads are
// counted: a key planned for read k is pending at that read, as if the user pressed it
// while the run was busy. After `emergencyRead` reads every read finds Esc, so that a
// run that would never end still ends in a test; `emergencyUsed` says it came to that.
class RunKeyboard : public ScriptedKeyboard {
  public:
    std::map<std::uint64_t, std::string> planned;
    std::uint64_t emergencyRead = 5'000'000;
    std::uint64_t reads = 0;
    bool emergencyUsed = false;
    // Called at every pending-key read, before the key is handed out, and before
    // every waiting read of a menu.
    std::function<void()> onRead;
    std::function<void()> onWait;

    std::string waitKey() override {
        if (onWait) onWait();
        return ScriptedKeyboard::waitKey();
    }

    std::string pendingKey() override {
        ++reads;
        if (onRead) onRead();
        if (reads >= emergencyRead) {
            emergencyUsed = true;
            return keys::Esc;
        }
        const auto it = planned.find(reads);
        if (it != planned.end()) return it->second;
        return ScriptedKeyboard::pendingKey();
    }
};

inline constexpr float kFrequency = 14.2f;
inline constexpr float kWavelength = 300 / kFrequency;

// The analysis's worked 3-element example (14.2 MHz, 0.5, 0.473 and 0.44 wavelength at
// 0, 0.15 and 0.3 wavelength, 25 mm), with more directors at 0.2 wavelength, each 0.2 %
// of a wavelength shorter than the one before.
inline void makeYagi(Design& d, int directors) {
    d.frequency = kFrequency;
    d.directorCount = float(directors);
    d.elementCount = d.directorCount + 2;
    d.elementLength[1] = 0.5f * kWavelength;
    d.elementLength[2] = 0.473f * kWavelength;
    d.elementPosition[2] = 0.15f * kWavelength;
    for (int e = 1; e <= directors + 2; ++e)
        d.elementDiameter[e] = 25;
    for (int k = 1; k <= directors; ++k) {
        d.directorSpacing[k] = (k == 1 ? 0.15f : 0.2f) * kWavelength;
        d.elementLength[k + 2] = (0.44f - 0.002f * float(k - 1)) * kWavelength;
    }
}

struct OptimiserRun {
    TextScreen screen;
    RunKeyboard keyboard;
    Tvx tvx;

    explicit OptimiserRun(int directors = 1) {
        tvx.console = {&screen, &keyboard};
        useTestColours(tvx.colours);
        tvx.state.adapterCode = 12;
        tvx.state.modeCode = EntryMode::manual;
        tvx.state.diameterElement = 1;
        setUnitLabels(tvx.labels, false);
        makeYagi(tvx.design, directors);
        tvx.state.designReady = true;
        drawMainFrame(tvx);
        drawResultsBox(tvx);
        drawKeyHelp(tvx);
        analyzeDesign(tvx);
    }

    // The shared values as an optimisation sets them before its first routine.
    void startRun() {
        tvx.optimiser.optimizeFrequency = tvx.design.frequency;
        setStartValues(tvx.optimiser, tvx.run, tvx.design);
        tvx.run.lastKey.clear();
        tvx.optimiser.abortHeld = false;
    }

    const Results& results() const { return tvx.results; }
    std::uint64_t analyses() const { return tvx.optimiser.analysisCount; }
    std::string at(int row, int column, const std::string& like) const {
        return textAt(screen, row, column, like);
    }
};

// The results of a fresh analysis of the design, made apart from the run.
inline Results freshResults(const Tvx& tvx) {
    Tvx copy;
    copy.design = tvx.design;
    copy.state.pi = tvx.state.pi;
    analyzeDesign(copy);
    return copy.results;
}

}  // namespace tvx::testing
