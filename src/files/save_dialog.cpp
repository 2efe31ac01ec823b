/*
 * Runs the save dialog: it draws the name prompt, reads a name key by key, asks before overwriting
 * an existing file or making a new one, writes the design and redraws the title, separators and
 * key help. A failed write shows a message and starts the prompt again. Ctrl+Q inside the prompt
 * either ends the dialog or marks that the program quits once the save is done. Enter with nothing
 * typed re-saves under the current file name without either question.
 */
#include "files/save_dialog.h"

#include <filesystem>

#include "files/design_file.h"
#include "files/file_messages.h"
#include "files/file_name_entry.h"
#include "platform/design_files.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/quit_prompt.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

constexpr int kNameRow = 24;
constexpr int kNameColumn = 39;
// The same limit as editFileName's; the padding below subtracts the typed length from it, so names
// must never be longer.
constexpr std::size_t kNameLength = 8;

std::string ant(const std::string& name) {
    return name + ".ANT";
}

// The current file name sits in the entry field as the default for a re-save.
void drawNamePrompt(Painter paint, const ProgramState& state) {
    drawSeparators(paint);
    printIn(paint, paint.colours.titleColor, 15, 59, " Saving Data ");
    printIn(paint, paint.colours.promptColor, kNameRow, 5,
            " Enter a FILE name(8 letters max)          ");
    useHighlight(paint);
    paint.screen.printAt(kNameRow, kNameColumn, state.fileName);
}

// Padding clears what a longer earlier name left: typing "ABC" prints it, then 5 blanks over the
// 8-column field, and puts the cursor at column 42.
void showTypedName(Painter paint, const std::string& typed) {
    useHighlight(paint);
    TextScreen& screen = paint.screen;
    screen.printAt(kNameRow, kNameColumn, typed);
    useColour(paint, paint.colours.dataColor);
    screen.print(std::string(kNameLength - typed.size(), ' '));
    screen.locate(kNameRow, kNameColumn + static_cast<int>(typed.size()));
    screen.showCursor(true);
}

enum class NameEntry { name, cancelled, quit };

// Steps 3 and 4: the typed name, or the current name for a re-save (typed stays empty).
NameEntry readName(Tvx& tvx, std::string& typed, bool& quitAfterSave) {
    typed.clear();
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, false);
        if (key == keys::Esc) return NameEntry::cancelled;
        if (key == keys::CtrlQ) {
            const QuitAnswer answer =
                confirmQuit(tvx, *tvx.console.keyboard, tvx.commands, tvx.state);
            if (answer == QuitAnswer::end) return NameEntry::quit;
            // Asked to save before quitting: this dialog is that save.
            if (answer == QuitAnswer::saveFirst) quitAfterSave = true;
            clearMessageBox(tvx);  // the quit confirmation may have shown the warning
            drawNamePrompt(tvx, tvx.state);
            // The redraw put the stored file name back in the field, so a partly typed name is
            // printed over it again.
            if (!typed.empty()) showTypedName(tvx, typed);
            continue;
        }
        if (key == keys::Enter) {
            // Enter with nothing typed and no current name is ignored.
            if (!typed.empty() || !tvx.state.fileName.empty()) return NameEntry::name;
            continue;
        }
        if (editFileName(typed, key, NameKeys::asTyped)) showTypedName(tvx, typed);
    }
}

bool confirmOverwrite(Painter paint, Keyboard& keyboard, const std::string& name) {
    printIn(paint, paint.colours.borderColor, 25, 2, repeated("─", 19));
    // The padding puts " Exists" at the same column for any name: "YAGI" gives 8 + 1 + 4
    // characters, so it starts at column 68.
    printIn(paint, paint.colours.dataColor, 19, 55,
            ant(name) + " " + std::string(kNameLength - name.size(), ' '));
    useColour(paint, paint.colours.titleColor);
    paint.screen.print(" Exists");
    printIn(paint, paint.colours.titleColor, 21, 55, "Overwrite it?..");
    useColour(paint, paint.colours.promptColor);
    paint.screen.print("<Y/N>");
    printIn(paint, paint.colours.promptColor, 17, 63, "Oops!");
    paint.screen.beep();
    for (;;) {
        const std::string key = readMenuKey(keyboard, false);
        // Other keys are ignored; Esc counts as No.
        if (key == "Y" || key == "N" || key == keys::Esc) {
            clearMessageBox(paint);
            return key == "Y";
        }
    }
}

bool confirmNewFile(Painter paint, Keyboard& keyboard, const std::string& name) {
    printIn(paint, paint.colours.titleColor, 17, 56, " Making new file: ");
    printIn(paint, paint.colours.dataColor, 19, 60, ant(name));
    showAbortPrompt(paint);
    printIn(paint, paint.colours.borderColor, 25, 3, repeated("─", 75));
    // Any key but Esc confirms.
    const bool go = readMenuKey(keyboard, false) != keys::Esc;
    clearMessageBox(paint);
    return go;
}

// Writes NAME.ANT; a file of the same name in another case is replaced by it, but only
// once the new file is complete.
bool writeUnder(const Design& design, const Environment& environment, ProgramState& state,
                const std::string& name) {
    // Looked up before the write, so the spelling of an older file of this name is known
    // afterwards.
    const auto existing = findDesignFile(environment.folder, name);
    if (!writeDesignFile(environment.folder, name, design, state.unitsFeet != 0)) return false;
    // A file with exactly this name was overwritten by the write itself; only one differing in
    // case is removed, and a failed removal is ignored.
    if (existing && existing->filename() != ant(name)) {
        std::error_code ignored;
        std::filesystem::remove(*existing, ignored);
    }
    return true;
}

void showWriteFailure(Painter paint, Keyboard& keyboard) {
    showFileMessage(paint, kCannotSaveFile);
    readMenuKey(keyboard, false);
}

}  // namespace

SaveOutcome saveDialog(Tvx& tvx) {
    // There is nothing to save until the frequency and the diameter of element 1 are set.
    if (tvx.design.frequency == 0 || tvx.design.elementDiameter[1] == 0)
        return SaveOutcome::cancelled;
    bool quitAfterSave = false;
    // The dialog may follow the unsaved-data warning: its questions need a cleared box.
    clearMessageBox(tvx);
    for (;;) {
        drawNamePrompt(tvx, tvx.state);
        std::string typed;
        const NameEntry entry = readName(tvx, typed, quitAfterSave);
        // The cursor shown during entry is hidden for every outcome.
        screenOf(tvx).showCursor(false);
        if (entry == NameEntry::quit) return SaveOutcome::quit;
        if (entry == NameEntry::cancelled) return SaveOutcome::cancelled;
        // A border is drawn over the prompt line before the questions appear.
        printIn(tvx, tvx.colours.borderColor, kNameRow, 2, repeated("─", 48));
        const bool resave = typed.empty();
        const std::string name = resave ? tvx.state.fileName : typed;
        if (!resave) {
            const bool exists = findDesignFile(tvx.environment.folder, name).has_value();
            if (exists ? !confirmOverwrite(tvx, *tvx.console.keyboard, name)
                       : !confirmNewFile(tvx, *tvx.console.keyboard, name))
                return SaveOutcome::cancelled;
        }
        if (!writeUnder(tvx.design, tvx.environment, tvx.state, name)) {
            showWriteFailure(tvx, *tvx.console.keyboard);
            // After the failure message and a key, the loop draws the prompt again and a new name
            // can be typed.
            continue;
        }
        tvx.state.fileName = name;
        tvx.state.unsavedChanges = false;
        tvx.commands.saveRequested = false;
        drawFileTitle(tvx, name);
        drawSeparators(tvx);
        drawKeyHelp(tvx);
        // A quit confirmed with "save first" ends the program only now that the design is written.
        return quitAfterSave ? SaveOutcome::quit : SaveOutcome::saved;
    }
}

}  // namespace tvx
