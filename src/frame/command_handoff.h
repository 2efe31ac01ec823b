// How the main form hands over the keys that leave it (F1-F7, Ctrl+Q, Ctrl+A, and Esc
// in the first pass or with nothing typed) and what it does when the command is over.
//
// handleCommandKey is the command loop's (defined in command_loop.cpp). The form does
// not call it by name: it takes a CommandHandler in its FormServices (main_form.h), so
// the form runs and is tested without the menus; the program passes handleCommandKey.
//
// What the command leaves behind besides the result:
// - tvx.commands.forcedEnter = true makes the form take its next key as Enter (the open
//   field is stored again and the design re-analysed);
// - the highlight (tvx.state.formRow, formColumn) may be moved before reopenField, for
//   example to row 9 after an automatic re-fill, or to the frequency field (row 4,
//   column 41) after a command that rebuilt the screen.
#pragma once

#include <functional>
#include <string>

namespace tvx {

struct Tvx;

enum class CommandResult {
    // The menu closed without an action and restored the screen: the open field goes
    // on as it was (its typed text kept).
    resumeField,
    // The screen was rebuilt (form drawn, or redrawPartialForm in the first pass): in
    // edit mode the field at (formRow, formColumn) opens afresh with its stored value;
    // in the first pass the pass goes on with its open field, or starts again at the
    // frequency when no frequency has been entered yet.
    reopenField,
    // The first entry pass starts at the frequency field.
    startFirstPass,
    // Restart of the program: the form returns FormExit::restart.
    restart,
    // The program ends: the form returns FormExit::quit.
    quit,
};

using CommandHandler = std::function<CommandResult(Tvx& tvx, const std::string& key)>;

// The command loop: runs the command of one key and says where the form goes next.
CommandResult handleCommandKey(Tvx& tvx, const std::string& key);

}  // namespace tvx
