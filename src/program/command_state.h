// State of the command keys, the menus and the file dialogs, kept across commands.
//
// saveRequested, loadAfterSave and restartAfterSave live from the unsaved-data warning
// until the save dialog has finished: they tell the save what to continue with.
#pragma once

#include <cstdint>
#include <string>

namespace tvx {

struct CommandState {
    float taperedEntry = 0;  // manual entry with tapered elements ("Mt")
    float autoMode = 0;      // automatic design chosen ("A")
    std::int16_t saveRequested = 0;
    float loadAfterSave = 0;
    float restartAfterSave = 0;
    float warningDeclined = 0;  // the warning was answered with another key; a stored
                                // change sets it back to 0
    float forcedEnter = 0;      // the form takes its next key as Enter

    // Auto Options.
    std::string autoOption;        // key last read in the Auto Options menu
    std::string autoDesignChoice;  // "O" or "M" from the Select Options dialog
    int lastFactorDialog = 0;      // 0 none since start-up, 1 spacing, 2 length
    bool factorEndedWithEnter = false;

    // Set while the highlight error stands in the message box: it goes when the
    // highlight next reaches row 14 or above.
    bool highlightErrorShown = false;

    bool deleteFlag = false;  // the file list deletes instead of loading
};

}  // namespace tvx
