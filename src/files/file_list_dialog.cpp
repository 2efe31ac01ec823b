/*
 * Runs the design file list dialog. ListDialog holds the names listed on entry, the paging cursor,
 * the typed name and whether a file message stands at the prompt. It redraws only what a key
 * changes. fileListDialog reads keys in a loop: move keys go to the cursor, Enter asks choose to
 * load or delete, Esc and a confirmed Ctrl+Q leave, and every other key edits the typed name. With
 * deleteFlag set, choose asks for confirmation and returns to the menu; otherwise it loads the
 * design.
 */
#include "files/file_list_dialog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/delete_dialog.h"
#include "files/file_list_paging.h"
#include "files/file_messages.h"
#include "files/file_name_entry.h"
#include "files/load_dialog.h"
#include "platform/design_files.h"
#include "platform/keys.h"
#include "screen/menu_keys.h"
#include "screen/screen_toolkit.h"

namespace tvx {

namespace {

constexpr int kPromptRow = 24;
constexpr int kTypedColumn = 23;
constexpr int kMessageColumn = 32;
// A cell is as wide as the longest design name, so a padded name covers whatever a longer name
// left in that cell.
constexpr std::size_t kCellWidth = 8;

// std::min keeps the subtraction from wrapping. A name longer than a cell is printed without
// padding.
std::string padded(const std::string& name) {
    return name + std::string(kCellWidth - std::min(kCellWidth, name.size()), ' ');
}

struct ListDialog {
    Tvx& tvx;
    std::vector<std::string> names;
    FileListCursor cursor;
    std::string typed;
    // While this is set, drawPrompt and drawTyped leave the message area alone.
    bool messageShown = false;  // a file message stands at the prompt

    void drawTitle() {
        drawSeparators(tvx);
        printIn(tvx, tvx.colours.titleColor, 15, 59,
                tvx.commands.deleteFlag ? " Delete File " : " .Ant Files ");
    }

    void drawName(int index, bool highlighted) {
        const ListCell cell = listCellOf(index);
        if (highlighted)
            useHighlight(tvx);
        else
            useColour(tvx, tvx.colours.textColor);
        screenOf(tvx).printAt(cell.row, cell.column, padded(names[index]));
    }

    void drawPage() {
        const int first = firstOnPage(cursor.page);
        for (int k = 0; k < kNamesPerPage; ++k) {
            const ListCell cell = listCellOf(k);
            // Each cell is blanked first, so a short last page keeps none of the previous page's
            // names.
            printIn(tvx, tvx.colours.textColor, cell.row, cell.column, padded(""));
            if (first + k < cursor.nameCount) drawName(first + k, false);
        }
        printIn(tvx, tvx.colours.dataColor, 24, 70,
                namesFollowPage(cursor) ? "More... " : padded(""));
        drawPageLabels();
    }

    void drawPageLabels() {
        if (cursor.nameCount < 25) return;
        if (namesFollowPage(cursor))
            printIn(tvx, tvx.colours.promptColor, 25, 62, " Pg Down: More ");
        else
            printIn(tvx, tvx.colours.borderColor, 25, 62, repeated("─", 15));
        if (cursor.page > 0)
            printIn(tvx, tvx.colours.promptColor, 25, 34, " Pg Up: Prev ");
        else
            printIn(tvx, tvx.colours.borderColor, 25, 34, repeated("─", 13));
    }

    void drawPrompt() {
        // The row is not blanked while a message is shown, so the message stays visible.
        if (!messageShown) printIn(tvx, tvx.colours.textColor, kPromptRow, 5, std::string(40, ' '));
        printIn(tvx, tvx.colours.promptColor, kPromptRow, 3, " ENTER a File name:");
        screenOf(tvx).showCursor(true);
        drawTyped();
    }

    void drawTyped() {
        if (typed.empty()) {
            if (!messageShown) showFileEntryHint(tvx);
        } else {
            useHighlight(tvx);
            screenOf(tvx).printAt(kPromptRow, kTypedColumn, typed);
            useColour(tvx, tvx.colours.promptColor);
            screenOf(tvx).print(std::string(5, ' '));
            // Covers the hint and any file message.
            printIn(tvx, tvx.colours.textColor, kPromptRow, kMessageColumn,
                    std::string(kFileNotFound.size(), ' '));
        }
        // Leaves the text cursor just after the typed characters, where the next one goes.
        screenOf(tvx).locate(kPromptRow, kTypedColumn + static_cast<int>(typed.size()));
    }

    void showMessage(std::string_view message) {
        messageShown = true;
        typed.clear();
        // Clears the typed name from the screen as well as from the string.
        printIn(tvx, tvx.colours.textColor, kPromptRow, kTypedColumn, std::string(9, ' '));
        showFileMessage(tvx, message);
        drawPrompt();
    }

    void drawAll() {
        drawTitle();
        drawPage();
        if (!names.empty()) drawName(cursor.highlight, true);
        drawPrompt();
    }

    void move(const std::string& key) {
        // An empty list has no highlighted name to index.
        if (names.empty()) return;
        const int before = cursor.highlight;
        // A true result means the page changed, so the whole page is redrawn. Otherwise only the
        // old cell loses its highlight.
        if (applyListMove(cursor, key)) {
            drawPage();
        } else if (before != cursor.highlight) {
            drawName(before, false);
        }
        drawName(cursor.highlight, true);
        // Puts the text cursor back at the prompt after the list cell was drawn.
        drawTyped();
    }

    void type(const std::string& key) {
        // A key that editFileName refuses leaves the screen as it is.
        if (!editFileName(typed, key, NameKeys::upperCased)) return;
        // Typing replaces a file message. drawPrompt then blanks the row the message held.
        messageShown = false;
        // The shorter name leaves the cell of its last character behind.
        printIn(tvx, tvx.colours.promptColor, kPromptRow, kTypedColumn, std::string(13, ' '));
        drawPrompt();
    }

    // Enter: the typed name, else the highlighted one. Nothing when no such file could
    // be taken: a message then says why and the prompt goes on.
    std::optional<FileListOutcome> choose() {
        std::string name = typed.empty() ? (names.empty() ? "" : names[cursor.highlight]) : typed;
        // Cuts the name to a cell's width. For example, a nine-character name loses its ninth
        // character.
        name = name.substr(0, kCellWidth);
        if (tvx.commands.deleteFlag) {
            // An empty name, with nothing typed and no files listed, counts as not found.
            if (name.empty() || !findDesignFile(tvx.environment.folder, name)) {
                showMessage(kFileNotFound);
                return std::nullopt;
            }
            // deleteFlag is cleared only when the file was actually deleted. A kept file returns
            // to the menu with delete mode still on.
            if (confirmFileAction(tvx, *tvx.console.keyboard, tvx.environment, name))
                tvx.commands.deleteFlag = false;
            typed.clear();
            clearMessageBox(tvx);
            return FileListOutcome::backToMenu;
        }
        const LoadResult result = name.empty() ? LoadResult::notFound : loadDesignFile(tvx, name);
        if (result != LoadResult::loaded) {
            // Every failure other than notFound is reported as not a design file.
            showMessage(result == LoadResult::notFound ? kFileNotFound : kNotADesignFile);
            return std::nullopt;
        }
        typed = name;
        return FileListOutcome::loaded;
    }
};

}  // namespace

FileListOutcome fileListDialog(Tvx& tvx, const QuitCommand& quitCommand) {
    // Picking from the list turns off the automatic mode.
    tvx.commands.autoMode = false;
    // The names are read once, on entry. The dialog does not rescan while it is open.
    ListDialog dialog{tvx, listDesignNames(tvx.environment.folder), {}, {}, false};
    dialog.cursor.nameCount = static_cast<int>(dialog.names.size());
    dialog.drawAll();
    // An empty folder shows "not found" at once, but a typed name can still be entered.
    if (dialog.names.empty()) dialog.showMessage(kFileNotFound);
    for (;;) {
        const std::string key = readMenuKey(*tvx.console.keyboard, true);
        if (key.empty()) continue;
        if (isListMoveKey(key)) {
            dialog.move(key);
        } else if (key == keys::Esc) {
            screenOf(tvx).showCursor(false);
            drawMessageBox(tvx);
            drawStatusLine(tvx);
            return FileListOutcome::backToMenu;
        } else if (key == keys::CtrlQ) {
            if (quitCommand(tvx)) return FileListOutcome::quit;
            // The quit confirmation drew over the list, so the list is redrawn in full when the
            // program goes on.
            dialog.drawAll();
        } else if (key == keys::Enter) {
            if (const auto outcome = dialog.choose()) {
                screenOf(tvx).showCursor(false);
                return *outcome;
            }
        } else {
            dialog.type(key);
        }
    }
}

}  // namespace tvx
