/*
 * Keeps one notice in the form state and draws it into the message box once, putting the cursor
 * back where it was. postNotice stores the lines and marks them undrawn. showPostedNotice draws
 * them only while they are undrawn, with the first line in the title colour. dismissNotice blanks
 * exactly as many rows as the notice has and then forgets it. Once a notice is drawn, calling
 * showPostedNotice again does nothing until a new notice is posted.
 */
#include "screen/form_notice.h"

#include <algorithm>
#include <utility>

#include "screen/screen_toolkit.h"

namespace tvx {
namespace {

// Rows 18 to 21 of the message box, where its messages stand; the hints of the form
// use row 16.
constexpr int kFirstRow = 18;
constexpr int kMaxLines = 4;
constexpr int kColumn = 53;

}  // namespace

void postNotice(FormState& form, std::vector<std::string> lines) {
    // Lines beyond the fourth are dropped.
    if (lines.size() > kMaxLines) lines.resize(kMaxLines);
    form.notice = std::move(lines);
    form.noticeDrawn = false;
}

void showPostedNotice(Painter paint, FormState& form) {
    if (form.notice.empty() || form.noticeDrawn) return;
    TextScreen& screen = paint.screen;
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    for (std::size_t i = 0; i < form.notice.size(); ++i)
        printIn(paint, i == 0 ? paint.colours.titleColor : paint.colours.dataColor,
                kFirstRow + int(i), kColumn, form.notice[i]);
    screen.locate(row, column);  // the cursor stays in the open field
    form.noticeDrawn = true;
}

void dismissNotice(Painter paint, FormState& form) {
    if (form.noticeDrawn) {
        TextScreen& screen = paint.screen;
        const int row = screen.cursorRow();
        const int column = screen.cursorColumn();
        const auto lines = static_cast<int>(form.notice.size());
        for (int i = 0; i < lines; ++i)
            printIn(paint, paint.colours.textColor, kFirstRow + i, 51, std::string(28, ' '));
        screen.locate(row, column);
    }
    form.notice.clear();
    form.noticeDrawn = false;
}

}  // namespace tvx
