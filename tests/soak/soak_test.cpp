// The whole designer from start-up on the in-memory screen, driven by thousands of
// random key scripts. Before every key: the design finite and within its fields' limits
// (a field not entered yet holds 0), and a savable design one whose file loads again;
// the screen's frame intact whenever the main screen is up; and no loop that polls for
// keys without end. A crash or sanitizer report ends the run after the seed line
// "soak: seed N" of the failing script.
//
//   TVX_SOAK_SCRIPTS=N   scripts to run (default 1000)
//   TVX_SOAK_SECONDS=S   run scripts for S seconds instead (scripts/soak.sh)
//   TVX_SOAK_SEED=N      the first script's seed (default 1); script i has seed N + i
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/design_values.h"
#include "frame/tvx_program.h"
#include "key_scripts.h"
#include "model/units.h"
#include "platform/graphics_display.h"
#include "platform/graphics_presenter.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "soak_keyboard.h"
#include "support/temp_folder.h"

namespace tvx::soak {
namespace {

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

// What must hold whenever the program waits for a key; the first fault, or "".
std::string designFault(const Tvx& tvx) {
    const Design& d = tvx.design;
    bool finite = std::isfinite(d.frequency) && std::isfinite(d.directorCount) &&
                  std::isfinite(d.elementCount) && std::isfinite(d.foldSeparation) &&
                  std::isfinite(d.boomCompensation) && std::isfinite(d.plateWidth) &&
                  std::isfinite(d.plateLength);
    for (std::size_t i = 0; i < d.elementLength.size(); ++i)
        finite = finite && std::isfinite(d.elementLength[i]) &&
                 std::isfinite(d.elementDiameter[i]) && std::isfinite(d.directorSpacing[i]) &&
                 std::isfinite(d.elementPosition[i]);
    for (float t : d.taperDiameter)
        finite = finite && std::isfinite(t);
    if (!finite) return "a design value is not finite";
    if (d.directorCount < 0 || d.directorCount > 15) return "director count out of 0..15";
    if (tvx.run.optimizeMode != 0) return "";  // an optimiser's trial values
    Design metric = d;
    if (tvx.state.unitsFeet != 0) convertToMetric(metric);
    // A design the program would save (ready, with a frequency and a reflector diameter)
    // holds only values its file may hold, so that the file loads again.
    const bool savable = tvx.state.designReady && d.frequency != 0 && d.elementDiameter[1] != 0;
    if (savable)
        if (auto fault = designValueFault(metric)) return "savable design: " + *fault;
    // Any design, complete or not, holds in each field a value the form accepts or 0 (a
    // field not entered yet); a blank frequency or diameter gets a valid value for this.
    if (metric.frequency == 0) metric.frequency = 14.2f;
    for (float& diameter : metric.elementDiameter)
        if (diameter == 0) diameter = 25;
    if (auto fault = designValueFault(metric)) return "design: " + *fault;
    return "";
}

// The main screen's frame: its corners and sides (where boxes join them, a junction),
// whenever the bottom corners show that the main screen (not a full-screen notice) is
// up. Row 24's left end is where the message box's bottom line runs into the frame.
std::string frameFault(const TextScreen& s) {
    if (s.text(25, 1, 1) != "└" || s.text(25, 80, 1) != "┘") return "";
    if (s.text(1, 1, 1) != "┌" || s.text(1, 80, 1) != "┐") return "a top corner is broken";
    for (int row = 3; row <= 24; ++row) {
        const std::string left = s.text(row, 1, 1);
        const std::string right = s.text(row, 80, 1);
        if ((row < 24 && left != "│" && left != "├") || (right != "│" && right != "┤"))
            return "the frame's side is broken on row " + std::to_string(row);
    }
    return "";
}

struct ScriptRun {
    test::TempFolder folder;
    TextScreen screen;
    ScriptedKeyboard script;
    MemoryGraphicsSink sink;
    GraphicsDisplay display{sink, symbolSettings()};
    std::string fault;
    std::unique_ptr<Tvx> tvx = std::make_unique<Tvx>();
    CheckingKeyboard keyboard{script, [this] { check(); }};

    explicit ScriptRun(std::uint64_t seed) {
        folder.write("TVXD.INF", seed % 4 == 0 ? " 1 \r\n 12 \r\n" : " 0 \r\n 12 \r\n");
        folder.write("TVX.COL", " 14 \r\n 11 \r\n 15 \r\n 7 \r\n 1 \r\n 11 \r\n 0 \r\n 7 \r\n");
        for (const std::string& key : keyScript(seed))
            script.press(key);
        tvx->console = {&screen, &keyboard, &display};
        tvx->environment.folder = folder.path();
    }
    static GraphicsSettings symbolSettings() {
        GraphicsSettings s;
        s.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
        return s;
    }
    void check() {
        if (!fault.empty()) return;
        fault = designFault(*tvx);
        if (fault.empty()) fault = frameFault(screen);
        if (!fault.empty())
            for (int row = 1; row <= TextScreen::kRows; ++row)
                fault += "\n" + screen.rowText(row);
        if (!fault.empty()) throw ScriptExhausted();  // stop the script where it failed
    }
    void run() {
        std::string afterExit;
        try {
            runDesigner(*tvx, afterExit);
        } catch (const ScriptExhausted&) {
        } catch (const RunawayLoop& loop) {
            fault = loop.what();
        }
    }
};

std::string replay(std::uint64_t seed, long keysRead) {
    std::string keys;
    long n = 0;
    for (const std::string& key : keyScript(seed)) {
        if (n++ >= keysRead) break;
        keys += keyName(key) + " ";
    }
    return keys;
}

TEST(Soak, RandomKeyScriptsThroughTheWholeDesigner) {
    const std::uint64_t firstSeed = setting("TVX_SOAK_SEED", 1);
    const std::uint64_t seconds = setting("TVX_SOAK_SECONDS", 0);
    const std::uint64_t scripts = setting("TVX_SOAK_SCRIPTS", 1000);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long scriptsRun = 0;
    long keysRun = 0;
    for (std::uint64_t i = 0;; ++i) {
        if (seconds == 0 ? i >= scripts : std::chrono::steady_clock::now() >= end) break;
        const std::uint64_t seed = firstSeed + i;
        std::fprintf(stderr, "soak: seed %llu\n", static_cast<unsigned long long>(seed));
        ScriptRun run(seed);
        run.run();
        ++scriptsRun;
        keysRun += run.keyboard.keysRead();
        ASSERT_TRUE(run.fault.empty()) << "seed " << seed << " after " << run.keyboard.keysRead()
                                       << " keys: " << replay(seed, run.keyboard.keysRead()) << "\n"
                                       << run.fault;
    }
    std::printf("soak: %ld scripts, %ld keys, no failure\n", scriptsRun, keysRun);
    RecordProperty("scripts", static_cast<int>(scriptsRun));
    RecordProperty("keys", static_cast<int>(keysRun));
}

}  // namespace
}  // namespace tvx::soak
