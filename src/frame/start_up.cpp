/*
 * Brings the designer from launch or restart to its first screen. startUp and restart both join
 * startFromSetupFile. It reads the set-up file, and an adapter code of 0 stops at the set-up
 * message. Otherwise prepareScreen reads colours and shows the notice once, and finishStartUp sets
 * the starting records and form position. redrawScreen reuses prepareScreen with redrawOnly set
 * around it.
 */
#include "frame/start_up.h"

#include <cctype>
#include <string>

#include "colour_setup/colour_file.h"
#include "frame/setup_file.h"
#include "frame/start_up_notice.h"
#include "model/units.h"
#include "platform/text_screen.h"
#include "screen/painter.h"

namespace tvx {

namespace {

// With no screen, the message is skipped and only the outcome reports the missing set-up.
void showSetupMessage(TextScreen* s, const std::filesystem::path& folder) {
    if (!s) return;
    s->setColour(7, 0);
    s->clear();
    s->printAt(2, 1, kSetupMessage);
    s->printAt(3, 1, setupHint(folder));
}

void readColours(ColourRoles& c, const std::filesystem::path& folder) {
    const auto roles = colourFileOrder(c);
    // The values start as the current colours, so any colour the file does not give keeps its
    // value. Only the first `read` entries are copied back.
    ColourValues values{};
    for (int i = 0; i < kColourCount; ++i)
        values[i] = static_cast<float>(*roles[i]);
    const int read = readColourFile(folder / kColourFileName, values);
    for (int i = 0; i < read; ++i)
        *roles[i] = colourNumber(values[i]);
}

void drawKeyHelpSeparator(Painter paint) {
    TextScreen& s = paint.screen;
    s.setColour(paint.colours.borderColor, paint.colours.backgroundColor);
    std::string line;
    for (int i = 0; i < 50; ++i)
        line += "─";
    s.printAt(24, 1, line);
}

// From the colour file to the key help: also the whole of a screen rebuild.
void prepareScreen(Tvx& tvx) {
    ProgramState& st = tvx.state;
    st.monochrome = monochromeRule(tvx.environment.monochromeDisplay, tvx.environment.commandTail);
    readColours(tvx.colours, tvx.environment.folder);
    if (st.monochrome) applyMonochromePalette(tvx.colours);
    // The dim colour is chosen to differ from the background: 0 on background 7, otherwise 7.
    tvx.colours.dimColor = tvx.colours.backgroundColor == 7 ? 0 : 7;
    TextScreen& s = *tvx.console.screen;
    s.setColour(tvx.colours.textColor, tvx.colours.backgroundColor);
    s.clear();
    // The notice appears only while noticeShown is false. Rebuilds through redrawScreen and
    // restarts therefore skip it, and the screen is cleared again after it.
    if (!st.noticeShown) {
        showStartUpNotice(tvx, *tvx.console.keyboard, tvx.environment);
        s.setColour(tvx.colours.textColor, tvx.colours.backgroundColor);
        s.clear();
    }
    st.noticeShown = true;
    drawKeyHelpSeparator(tvx);
    // Any nonzero unitsFeet from the set-up file means data in feet.
    st.dataInFeet = st.unitsFeet != 0;
}

void finishStartUp(Tvx& tvx) {
    ProgramState& st = tvx.state;
    tvx.colours.blinkColor = tvx.colours.promptColor + 16;
    st.bottomKeyText = " Ctrl+Q: Quit ";
    setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
    st.autoSpacingFactor = 1;
    st.autoLengthFactor = 0.99f;
    // The design, analysis arrays and sweep tables start empty, so the frequency is zero and the
    // first pass begins.
    tvx.design = Design{};
    tvx.analysis = AnalysisArrays{};
    tvx.sweep = SweepTables{};
    st.pi = 3.1415927f;
    st.formRow = 4;
    st.formColumn = 41;
    st.labelColumn = 4;
    st.panelColumn = 50;
    st.sweepStep = true;
    st.graphColor = 10;
    setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
    TextScreen& s = *tvx.console.screen;
    s.setColour(tvx.colours.promptColor, tvx.colours.backgroundColor);
    s.printAt(25, 31, "To Main");
}

// Start-up from the set-up file on; restart joins here.
StartOutcome startFromSetupFile(Tvx& tvx) {
    // 0 covers a missing file, a missing or unreadable second line, and a code of 0 written in the
    // file.
    const float adapter = readSetupFile(tvx.environment.folder, tvx.state.unitsFeet);
    if (adapter == 0) {
        showSetupMessage(tvx.console.screen, tvx.environment.folder);
        return StartOutcome::setupMissing;
    }
    tvx.state.adapterCode = adapter;
    prepareScreen(tvx);
    finishStartUp(tvx);
    return StartOutcome::running;
}

}  // namespace

// If the folder cannot be made canonical, the absolute, normalised path is shown instead.
std::string setupHint(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path shown = std::filesystem::weakly_canonical(folder, error);
    if (error) shown = std::filesystem::absolute(folder, error).lexically_normal();
    return "        Here: run tvxsetup in " + shown.string();
}

// Only a tail of exactly one character, "C" or "c", forces colour. "CX" or " C" leave the
// display's own setting.
bool monochromeRule(bool monochromeDisplay, std::string_view commandTail) {
    if (commandTail.size() == 1 && std::toupper(static_cast<unsigned char>(commandTail[0])) == 'C')
        return false;
    return monochromeDisplay;
}

StartOutcome startUp(Tvx& tvx) {
    ProgramState& st = tvx.state;
    tvx.design.compensationState = 0;
    st.designReady = false;
    st.dimensionsGiven = false;
    tvx.run.bandUpperFrequency = 0;
    st.noticeShown = false;
    st.diameterElement = 1;
    st.sweepStep = true;
    return startFromSetupFile(tvx);
}

StartOutcome restart(Tvx& tvx) {
    // The console, environment, model setting and precise engine survive. Every other record
    // returns to its defaults when Tvx is replaced.
    const Console console = tvx.console;
    Environment environment = std::move(tvx.environment);
    const ModelSetting model = tvx.model;
    auto preciseEngine = std::move(tvx.preciseEngine);
    tvx = Tvx{};
    tvx.console = console;
    tvx.environment = std::move(environment);
    tvx.model = model;
    tvx.preciseEngine = std::move(preciseEngine);
    // Setting noticeShown skips the start-up notice when prepareScreen runs again.
    tvx.state.noticeShown = true;
    tvx.state.designReady = false;
    return startFromSetupFile(tvx);
}

void redrawScreen(Tvx& tvx) {
    // redrawOnly is true only while prepareScreen runs here, and false again afterwards.
    tvx.state.redrawOnly = true;
    prepareScreen(tvx);
    tvx.state.redrawOnly = false;
}

}  // namespace tvx
