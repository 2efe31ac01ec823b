// State of the command keys, the menus and the file dialogs, kept across commands.
//
// saveRequested, loadAfterSave and restartAfterSave live from the unsaved-data warning
// until the save dialog has finished: they tell the save what to continue with.
#pragma once

#include <string>

#include "program/choice_texts.h"

namespace tvx {

struct CommandState {
    bool taperedEntry = false;  // manual entry with tapered elements ("Mt")
    bool autoMode = false;      // automatic design chosen ("A")
    bool saveRequested = false;
    bool loadAfterSave = false;
    bool restartAfterSave = false;
    bool warningDeclined = false;  // the warning was answered with another key; a stored
                                   // change clears it
    bool forcedEnter = false;      // the form takes its next key as Enter

    // Auto Options.
    std::string autoOption;  // key last read in the Auto Options menu
    AutoDesignChoice autoDesignChoice = AutoDesignChoice::none;  // from Select Options
    int lastFactorDialog = 0;  // 0 none since start-up, 1 spacing, 2 length
    bool factorEndedWithEnter = false;

    // Set while the highlight error stands in the message box: it goes when the
    // highlight next reaches row 14 or above.
    bool highlightErrorShown = false;

    bool deleteFlag = false;  // the file list deletes instead of loading
};

}  // namespace tvx
