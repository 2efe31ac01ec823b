// Everything the designer program holds, in one aggregate passed by reference.
//
// A test builds a fresh program with `Tvx tvx;` and, when it draws or reads keys,
// `tvx.console = {&screen, &keyboard};`. Restart (start_up.h) re-creates every record
// and keeps only the environment (the console, the working folder and the command tail)
// and the model setting with its workspace.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/design.h"
#include "model/results.h"
#include "program/colour_roles.h"
#include "program/command_state.h"
#include "program/corrections_state.h"
#include "program/form_state.h"
#include "program/model_setting.h"
#include "program/optimiser_state.h"
#include "program/plot_state.h"
#include "program/program_state.h"
#include "program/run_flags.h"
#include "program/unit_labels.h"

namespace tvx {

namespace precise {
class PreciseEngine;
}

struct Tvx;
class RunObserver;
class TextScreen;
class Keyboard;
class GraphicsDisplay;

// The screen and keyboard the program talks to, and the graphics display the plots
// draw on. Not owned: the terminal session (or a test) owns them and outlives the Tvx
// that points at them. Null while not attached; operations that draw or read keys need
// the screen and keyboard, the plots also the graphics display.
struct Console {
    TextScreen* screen = nullptr;
    Keyboard* keyboard = nullptr;
    GraphicsDisplay* graphics = nullptr;
    // Redraws the values on the main form; the designer sets it (empty without a
    // form). The screen calls it after every trial of a run while viewChanges is on.
    std::function<void(Tvx&)> showFormValues = nullptr;
    // Who shows the trials of the run in progress (optimisers, automatic design); null
    // outside a run, when each analysis is shown as it ends. Not owned.
    RunObserver* run = nullptr;
};

// What the program was started with; kept across a restart.
struct Environment {
    std::filesystem::path folder = ".";  // where TVXD.INF, TVX.COL and designs live
    std::string commandTail;             // the arguments joined with blanks
    bool monochromeDisplay = false;      // the terminal shows no colours
};

struct Tvx {
    Console console;
    Environment environment;

    Design design;
    ProgramState state;
    ColourRoles colours;
    UnitLabels labels;
    Results results;
    AnalysisArrays analysis;
    SweepTables sweep;
    RunFlags run;
    CommandState commands;     // menus, confirmations and file dialogs
    FormState form;            // the main input form
    OptimiserState optimiser;  // what the optimisers share
    PlotState plot;            // pattern plot and pattern sweep choices
    CorrectionsState corrections;
    ModelSetting model;  // which engine, and the ground and height; kept across a restart
    // The precise model's workspace, made at its first analysis and kept, so that its
    // analyses allocate nothing after the first (evaluation/analysis_step.h).
    std::shared_ptr<precise::PreciseEngine> preciseEngine;
};

}  // namespace tvx
