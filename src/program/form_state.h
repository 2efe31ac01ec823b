// State of the main input form: the field under the highlight, what has been typed into
// it, and the first entry pass's step-back bookkeeping.
//
// The highlight's position (formRow, formColumn, labelColumn) and diameterElement live
// in ProgramState, because start-up, the analysis and the menus set them too. The menus'
// flags the form reads (taperedEntry, autoMode, autoOption, forcedEnter) live in
// CommandState.
#pragma once

#include <string>
#include <vector>

#include "program/choice_texts.h"

namespace tvx {

struct FormState {
    int directorIndex = 0;  // director of the highlighted row (formRow - 8), else 1
    float fieldValue = 0;   // value shown and edited in the open field
    float fieldMin = 0;
    float fieldMax = 0;
    FieldTag fieldTag = FieldTag::none;
    std::string fieldLabel;  // printed at (formRow, labelColumn)
    std::string editText;    // characters typed into the open field, at most 7
    int typedCount = 0;
    Answer sameDiameter = Answer::none;  // yes: all elements share one diameter
    int stepBackRow = 0;                 // first pass: row stepped back from with Tab, or 0
    int stepBackOrigin = 0;              // row and column the first step back started from
    int stepBackColumn = 0;
    bool rangeHintShown = false;
    bool diameterHintShown = false;  // "Tab: Steps El's" stands in the message box
    std::string diameterPrefix;      // element prefix of the diameter label, kept for redraws
    std::string adapterName;         // adapter name last drawn on the status line
    bool firstPassActive = false;    // the first entry pass is running
    // A notice of what a command did (where a report went, the file saved): shown in the
    // message box once the form is back, until its next key.
    std::vector<std::string> notice;
    bool noticeDrawn = false;
};

}  // namespace tvx
