// Program-wide state of the designer that lives beside the design record.
#pragma once

#include <string>

#include "program/choice_texts.h"

namespace tvx {

struct ProgramState {
    float unitsFeet = 0;       // nonzero feet and inches, 0 metric (from TVXD.INF)
    bool dataInFeet = false;   // the design in memory holds feet/inch values
    float adapterCode = 0;     // graphics screen mode from TVXD.INF; never 0 while running
    bool monochrome = false;   // a monochrome display was detected and not overridden
    bool designReady = false;  // the design is complete and analysed
    EntryMode modeCode = EntryMode::none;
    std::string fileName;  // design file name without ".ANT", at most 8 characters
    bool unsavedChanges = false;

    // The results record and the currents belong to the design as it now is: set by an
    // analysis that worked, cleared by one that did not and by loading. Nothing shows,
    // prints or optimises results while it is false.
    bool resultsCurrent = false;

    // Start-up and restart.
    bool noticeShown = false;   // the start-up notice appears once per run
    bool redrawOnly = false;    // the start-up sequence runs only to rebuild the screen
    std::string bottomKeyText;  // default text of the bottom key line

    // Values the first entry pass, the menus and the form share.
    bool dimensionsGiven = false;
    int diameterElement = 0;      // element whose diameter the form's row 8 shows
    int savedFormRow = 0;         // the form row to come back to; the analysis clears it
    bool analysedMarker = false;  // tested by the form together with the entry mode
    float autoSpacingFactor = 0;
    float autoLengthFactor = 0;
    int formRow = 0;
    int formColumn = 0;
    int labelColumn = 0;
    int panelColumn = 0;  // left column of the right-hand panel

    // Plot parameters set at start-up.
    bool sweepStep = false;  // the sweep draws every other sample ("10"), else all ("20")
    float graphColor = 0;

    // The shared value of pi: tapering changes it, the analysis uses what it holds.
    // It is set at start-up; the initial value keeps a bare record usable for analysis.
    float pi = 3.1415927f;
};

}  // namespace tvx
